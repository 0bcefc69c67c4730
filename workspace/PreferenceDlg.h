#pragma once
// The preference settings: default folders, the tax preparer's identity and
// EFILE log-in, print and backup defaults, the e-signature service's log-in.
// Reads the application's settings when built; writes and stores them only
// on Apply.
#include <QDialog>

namespace Ui {
class PreferenceDlg;
}

class PreferenceDlg : public QDialog
{
    Q_OBJECT
public:
    explicit PreferenceDlg(QWidget *parent = nullptr);
    ~PreferenceDlg() override;

    Ui::PreferenceDlg *ui() const { return m_ui; }

private slots:
    void on_btnBrowseRetFilesFolder_clicked();
    void on_btnApply_clicked();
    void on_btnCancel_clicked();
    void on_btnBrowsePdfFilesFolder_clicked();

private:
    Ui::PreferenceDlg *m_ui;
};
