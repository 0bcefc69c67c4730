#pragma once
// Check box of a yes/no field on a data-bound page or dialog.
#include <QCheckBox>

class StyledCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit StyledCheckBox(QWidget *parent = nullptr);
    explicit StyledCheckBox(const QString &text, QWidget *parent = nullptr);
    ~StyledCheckBox() override;
};
