#pragma once
// How a prior-year return is carried forward: edits a PriorYearImportOptions
// record, written back only by "Import Return".
#include <QDialog>

struct PriorYearImportOptions;
namespace Ui {
class DlgImportOption_Info;
}

class DlgImportOption_Info : public QDialog
{
    Q_OBJECT
public:
    // options is the caller's record, not owned; it is shown at once.
    DlgImportOption_Info(PriorYearImportOptions *options, QWidget *parent);
    ~DlgImportOption_Info() override;

private slots:
    void on_btnImport_clicked();
    void on_btnCancel_clicked();

private:
    PriorYearImportOptions *m_options;
    Ui::DlgImportOption_Info *ui;
};

// Runs the dialog modally over parent (through bwExec) on options.  True
// when the user pressed "Import Return" (options then holds the choice);
// false on Cancel, Escape or the close box, with options unchanged.
bool runImportOptions(QWidget *parent, PriorYearImportOptions &options);
