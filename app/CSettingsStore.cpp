#include "CSettingsStore.h"
#include "ProtectedValue.h"

#include <QtGlobal>
#include <limits>

namespace {

int sizeFromScreen(int screenSize, int offset)
{
    const qint64 v = qint64(screenSize) - 2 * qint64(offset);
    return int(qBound<qint64>(std::numeric_limits<int>::min(), v, std::numeric_limits<int>::max()));
}

} // namespace

QString CSettingsStore::efileNumRow(bool testingMode)
{
    return testingMode ? QStringLiteral("BusinessEFileNumDbg") : QStringLiteral("BusinessEFileNum");
}

QString CSettingsStore::efilePasswordRow(bool testingMode)
{
    return testingMode ? QStringLiteral("BusinessEFilePasswordDbg") : QStringLiteral("BusinessEFilePassword");
}

void CSettingsStore::info(const QString &text)
{
    qInfo("%s", qPrintable(text));
}

void CSettingsStore::placeWindow(int &leftX, int &leftY, int &width, int &height, const QRect &screenArea,
                                 const QRect &primaryScreen)
{
    bool sizeComputed = false;
    if (width == 0 || height == 0) {
        width = sizeFromScreen(primaryScreen.width(), leftX);
        height = sizeFromScreen(primaryScreen.height(), leftY);
        sizeComputed = true;
    }
    info(QStringLiteral("left x: ") + QString::number(leftX));
    info(QStringLiteral("left y: ") + QString::number(leftY));
    // A window saved on a screen that is gone comes back onto the desktop.
    if (!screenArea.contains(QPoint(leftX, leftY)) || sizeComputed) {
        leftX = 20;
        leftY = 60;
    }
}

QStringList CSettingsStore::passwordRows()
{
    return QStringList{efilePasswordRow(false), efilePasswordRow(true), QStringLiteral("InkvaultPswd")}
           + servicePasswordRows();
}

QStringList CSettingsStore::servicePasswordRows()
{
    return {QStringLiteral("TDDPasswordA"), QStringLiteral("TDDPasswordB"), QStringLiteral("TDDTestPasswordA"),
            QStringLiteral("TDDTestPasswordB"),
            // Notice-of-assessment service passwords.
            QStringLiteral("NOAPasswordA"), QStringLiteral("NOAPasswordB"), QStringLiteral("NOATestPasswordA"),
            QStringLiteral("NOATestPasswordB")};
}

int CSettingsStore::sealPlainPasswordRows(CSqliteDBManager &db)
{
    int rewritten = 0;
    for (const QString &row : passwordRows()) {
        QVector<QPair<int, QString>> rows;
        if (db.listConfigRows(row, rows) != 0 || rows.isEmpty())
            continue;
        bool plainSeen = false;
        for (const auto &r : rows)
            if (!r.second.trimmed().isEmpty() && !ProtectedValue::isProtected(r.second.trimmed()))
                plainSeen = true;
        if (!plainSeen)
            continue;
        // The newest row is the one every reader takes: keep its value, sealed.
        const QString newest = rows.first().second.trimmed();
        QString kept = newest;
        if (!newest.isEmpty() && !ProtectedValue::isProtected(newest) && !ProtectedValue::protect(newest, row, kept)) {
            // Without a key nothing can be sealed; at least the older clear
            // values go.
            qWarning("%s: no usable key, the stored value could not be protected", qPrintable(row));
            kept = newest;
        }
        if (db.replaceConfigRows(row, kept) == 0)
            ++rewritten;
    }
    return rewritten;
}

void CSettingsStore::takeServicePassword(CSqliteDBManager &db, const QString &row, CString &member,
                                         const std::function<void(const QString &)> &log)
{
    const QString fromFile = member.trimmed();
    if (fromFile.isEmpty()) {
        loadPassword(db, row, member);
        return;
    }
    // Still named in gr_path.ini: that value is the installation's current
    // one.  Seal it into the row unless the row already holds it.
    QString stored, plain;
    const bool same = db.getConfigString(row, stored, kNoPath) > 0 && ProtectedValue::isProtected(stored)
                      && ProtectedValue::unprotect(stored, row, plain) == ProtectedValue::Ok && plain == fromFile;
    QString sealed;
    if (!same) {
        if (!ProtectedValue::protect(fromFile, row, sealed) || db.replaceConfigRows(row, sealed) != 0) {
            if (log)
                log(QStringLiteral("%1 could not be stored protected; it is used from gr_path.ini for this run")
                        .arg(row));
            return;
        }
        m_unreadableRows.remove(row);
    }
    if (log)
        log(QStringLiteral("%1 is kept protected in the settings; the key can now be removed from gr_path.ini")
                .arg(row));
}

void CSettingsStore::loadPassword(CSqliteDBManager &db, const QString &row, CString &member)
{
    QString stored;
    if (db.getConfigString(row, stored, kNoPath) <= 0)
        return;
    m_unreadableRows.remove(row);

    if (!ProtectedValue::isProtected(stored)) {
        // Written in the clear by an earlier version: seal it at once.
        member = stored;
        if (stored.isEmpty())
            return;
        QString sealed;
        if (ProtectedValue::protect(stored, row, sealed))
            db.setConfigString(row, sealed, kNoPath);
        else
            qWarning("%s: no usable key, the stored value could not be protected", qPrintable(row));
        return;
    }

    QString plain;
    if (ProtectedValue::unprotect(stored, row, plain) == ProtectedValue::Ok) {
        member = plain;
        return;
    }
    member.clear();
    m_unreadableRows.insert(row);
    qWarning("%s: the stored value cannot be read back; it is kept until a new one is applied", qPrintable(row));
}

void CSettingsStore::savePassword(CSqliteDBManager &db, const QString &row, const CString &member)
{
    // An unreadable row loaded as empty: keep it until the user types a new value.
    if (m_unreadableRows.contains(row) && member.isEmpty())
        return;

    QString stored;
    if (!member.isEmpty() && !ProtectedValue::protect(member, row, stored)) {
        qWarning("%s: no usable key, the value was not stored", qPrintable(row));
        return;
    }
    db.setConfigString(row, stored, kNoPath);
    m_unreadableRows.remove(row);
}
