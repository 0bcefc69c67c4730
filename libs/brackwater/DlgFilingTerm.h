#pragma once
// A service's terms and conditions with an agree box: OK goes on only with
// the box ticked; Cancel, Escape or closing the window declines.  The
// filing flows and the tax-data download share it.
#include <QDialog>
#include <QString>

class QAbstractButton;

namespace Ui {
class DlgFilingTerm;
}

class DlgFilingTerm : public QDialog
{
    Q_OBJECT
public:
    // refile is kept for the caller's sake; the dialog behaves the same.
    explicit DlgFilingTerm(int refile, QWidget *parent = nullptr);
    ~DlgFilingTerm() override;

    // The title, the agree text, the link (shown as its own text) and the
    // terms text read from termsResource (HTML).
    void setTerms(const QString &agreeText, const QString &link, const QString &title, const QString &termsResource);
    // Replaces each heading that is given (an empty text keeps the form's).
    void setLabels(const QString &header1, const QString &header2);

    int refile() const { return m_refile; }
    Ui::DlgFilingTerm *ui() const { return m_ui; }

private slots:
    void on_buttonBox_clicked(QAbstractButton *button);

private:
    int m_refile;
    Ui::DlgFilingTerm *m_ui;
};
