/*
 * Takes the paths of two return files and lets the page pass only when both name existing files.
 * The browse buttons merely fill the edits; validatePage copies the edits into the two path
 * members, which the getters then hand out.
 */
#include "DlgCoupleReturn_tab1.h"
#include "ui_DlgCoupleReturn_tab1.h"

#include <QFileInfo>

#include "BwChoosers.h"
#include "TabWndApp.h"

DlgCoupleReturn_tab1::DlgCoupleReturn_tab1(TabWndApp *app, QWidget *parent)
    : PpgWizardPage(nullptr, nullptr, parent), m_app(app), m_ui(new Ui::DlgCoupleReturn_tab1)
{
    m_ui->setupUi(this);
}

DlgCoupleReturn_tab1::~DlgCoupleReturn_tab1()
{
    delete m_ui;
}

void DlgCoupleReturn_tab1::bindFields() {}

bool DlgCoupleReturn_tab1::validatePage()
{
    // Kept also when the check fails: the next Finish reads both edits again.
    m_firstPath = m_ui->fld_Filename1->text();
    m_secondPath = m_ui->fld_Filename2->text();
    const QFileInfo first(m_firstPath);
    const QFileInfo second(m_secondPath);
    if (first.isFile() && first.exists() && second.isFile() && second.exists())
        return true;
    showInformation(tr("Please make sure both return files exist in the given file path"), nullptr);
    return false;
}

bool DlgCoupleReturn_tab1::browseReturnFile(QString &path)
{
    QString start;
    // The last used path wins over the configured return folder. Without an app the start stays
    // empty.
    if (m_app)
        start = !m_app->LastOpenPath.isEmpty() ? QString(m_app->LastOpenPath) : QString(m_app->config().RetPath);
    path = bwOpenFileName(this, tr("Open Return File"), start,
                          QStringLiteral("*.r24 Return files (*.r24);;All files (*.*)"));
    // An empty path stands for a cancelled dialog; the false answer makes both button slots leave
    // the text already in the edit.
    return !path.isEmpty();
}

void DlgCoupleReturn_tab1::on_btnBtn1_clicked()
{
    QString path;
    if (browseReturnFile(path))
        m_ui->fld_Filename1->setText(path);
}

void DlgCoupleReturn_tab1::on_btnBtn2_clicked()
{
    QString path;
    if (browseReturnFile(path))
        m_ui->fld_Filename2->setText(path);
}
