#pragma once
// Note: Note.
#include "CTaxData_Form.h"

class TaxData_TaxNote : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "Note")
public:
    explicit TaxData_TaxNote(QObject *parent = nullptr);

    CStringField text{this, "text", nullptr, "Note", 0, FF_INPUT};

    int calculate() override;
    // The first line of the text: what the note's tree item reads.
    void getInstanceText(CString &out) const override;
};
