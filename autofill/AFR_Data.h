#pragma once
// Auto-Fill wizard page: the stored tax-data report of a download record.
// Always shown; binds nothing.
#include "PpgWizardPage.h"

class QLabel;
class QPlainTextEdit;

class AFR_Data : public PpgWizardPage
{
    Q_OBJECT
public:
    // html is shown once, as given.
    explicit AFR_Data(const QString &html, QWidget *parent = nullptr);
    ~AFR_Data() override;

    bool validatePage() override;
    void bindFields() override;

private:
    // The page's widgets, built in code (the page has no form file).
    struct Widgets
    {
        QLabel *lblTitle = nullptr;
        QLabel *TopupInfo = nullptr;
        QPlainTextEdit *txtTaxData = nullptr;
    };
    Widgets *ui;
};
