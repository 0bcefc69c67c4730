#pragma once
// Base of every page the form libraries show for a form, slip, note or
// wizard-data object.  The return view puts each page in a ScrollTaxForm tab,
// fills it with syncData and connects signalCalc to its recalculation.
#include <QString>
#include <QWidget>

class CField;
class CTaxData_Form;

class BaseTaxPage : public QWidget
{
    Q_OBJECT
public:
    explicit BaseTaxPage(QWidget *parent = nullptr);
    ~BaseTaxPage() override;

    // Tab title.
    virtual QString getTitle() const;
    // Fills the page from the document (first showing).
    virtual void syncData();

    // Own virtual operations, in this order.
    // True when an editor holds an edit not yet committed.
    virtual bool hasPendingEdits() const;
    // Re-reads the document into the page; never asks for a recalculation.
    virtual void reload();
    // Writes the edited editors into the document.
    virtual void commit();

signals:
    // An edit changed a value that needs the return recalculated.
    void signalCalc(CTaxData_Form *form, CField *field);
};
