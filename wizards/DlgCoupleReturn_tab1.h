#pragma once
// The one page of the couple wizard: the paths of the two single return
// files.  Finish needs both to name existing files; the command reads them.
#include <QString>

#include "PpgWizardPage.h"

class TabWndApp;
namespace Ui {
class DlgCoupleReturn_tab1;
}

class DlgCoupleReturn_tab1 : public PpgWizardPage
{
    Q_OBJECT
public:
    // app: source of the browse dialog's start folder; not owned.
    DlgCoupleReturn_tab1(TabWndApp *app, QWidget *parent);
    ~DlgCoupleReturn_tab1() override;

    // Binds nothing: the two path edits are plain text edits.
    void bindFields() override;
    bool validatePage() override;

    // The open-file dialog; path gets the choice (empty when cancelled).
    bool browseReturnFile(QString &path);

    const QString &firstPath() const { return m_firstPath; }
    const QString &secondPath() const { return m_secondPath; }
    Ui::DlgCoupleReturn_tab1 *ui() const { return m_ui; }

private slots:
    void on_btnBtn1_clicked();
    void on_btnBtn2_clicked();

private:
    QString m_firstPath;
    QString m_secondPath;
    TabWndApp *m_app;
    Ui::DlgCoupleReturn_tab1 *m_ui;
};
