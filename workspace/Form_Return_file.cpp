// Writing the return file and the close prompt.
#include "Form_Return.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include "BwWaitCursor.h"
#include "Edition.h"
#include "FamilyTaxData.h"
#include "FolderView.h"
#include "MainWindow.h"
#include "ReturnFile.h"
#include "TabWndApp.h"

namespace {
bool backupSettingOn()
{
    TabWndApp *app = TabWndApp::instance();
    return app && app->config().SaveBackup != 0;
}

// <canonical folder>/<name to its first dot>_backup.<everything after it>
QString backupPathFor(const QString &target)
{
    const QFileInfo info(target);
    return QStringLiteral("%1%2%3_backup.%4")
        .arg(info.canonicalPath(), QString(QDir::separator()), info.baseName(), info.completeSuffix());
}
} // namespace

int Form_Return::writeReturnFile(CString &path, bool backupAllowed)
{
    if (!m_family)
        return RETFILE_CANNOT_OPEN;
    const BwWaitCursor wait;
    int kind = FolderView::SelNone, type = 0, key = 0;
    folderView()->selectedEntry(kind, type, key);
    // Who is shown goes with the file too, so that it reopens on that person.
    const bool spouseShown = m_family->currentPersonIndex() == FamilyTaxData::kSpouse;
    m_family->settings().setSelection(spouseShown, kind, key);
    m_family->settings().who = spouseShown ? 1 : 0;

    filePath(path);
    // The backup holds what is being saved now, next to a file that exists.
    if (backupAllowed && backupSettingOn() && QFileInfo(path).isFile())
        saveReturnFile(*m_family, g_editionCode, backupPathFor(path)); // skipped quietly when it fails

    // Written whole or not at all: a failed write leaves the old file, the
    // saved copy and the recent-files row as they were.
    const int result = saveReturnFile(*m_family, g_editionCode, path, &m_lastWriteError);
    if (result == RETFILE_OK) {
        m_saved->assign(*m_family);
        updateRecentFile();
    }
    saveSplitterWidth();
    return result;
}

int Form_Return::saveFile(bool backupAllowed)
{
    CString path;
    return writeReturnFile(path, backupAllowed);
}

bool Form_Return::confirmClose(CString &path)
{
    if (!hasFileName()) {
        if (!askQuestion(tr("You haven't save this return file, confirm 'Yes' to discard this return file?"),
                         m_mainWindow))
            return false;
    } else if (isModified()) {
        const QMessageBox::StandardButton answer =
            askQuestionWithButtons(tr("Do you want to save changed data to return file before closing?\n\n"
                                      "'Yes' to save it, 'No' to discard changes, or 'Cancel' closing"),
                                   this, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer != QMessageBox::Yes && answer != QMessageBox::No)
            return false;
        if (answer == QMessageBox::Yes && writeReturnFile(path, true) != RETFILE_OK) {
            // The edits would be lost with the view: it stays open.
            showInformation(MainWindow::saveFailedText(path, m_lastWriteError), m_mainWindow);
            return false;
        }
    }
    closeAllPages();
    return true;
}
