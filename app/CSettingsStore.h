#pragma once
// Loads and stores the settings rows of tb_config.  `S` is the object that
// carries the settings values, members named after their rows (the
// configuration object, CT1AppConfig).  Password rows are sealed per user
// (ProtectedValue) and never stored or logged in the clear.
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <type_traits>

#include "CSqliteDBManager.h"
#include "CString.h"

class CSettingsStore
{
public:
    // Row names of the EFILE number and password for the testing mode.
    static QString efileNumRow(bool testingMode);
    static QString efilePasswordRow(bool testingMode);

    // Rows that hold a password, sealed per user: the preparer's and
    // Inkvault's, and the agency service passwords of both sets.
    static QStringList passwordRows();
    static QStringList servicePasswordRows();

    // A row of a password name still holding clear text (an earlier
    // version's) makes every row of that name one sealed row holding what
    // the newest row held; the name's value as read does not change.  Run
    // for every password name whatever the testing mode.  Answers the
    // number of names rewritten.
    int sealPlainPasswordRows(CSqliteDBManager &db);

    // The agency service passwords, read from their sealed rows into the
    // members of the same names.  A value gr_path.ini still gives (already
    // in the member) is taken into the sealed row; `log` is then told, without
    // the value, that the key can be removed from the file.
    template <class S>
    int loadServicePasswords(S &s, CSqliteDBManager &db, const std::function<void(const QString &)> &log);

    // Loads every row.  `screenArea` is the union of all screens and
    // `primaryScreen` the primary screen's rectangle; the two last-used
    // folders belong to the application object and are passed in.
    template <class S>
    int load(S &s, CSqliteDBManager &db, bool testingMode, const QRect &screenArea, const QRect &primaryScreen,
             QString &lastOpenPath, QString &lastImportPath);

    // What the preferences dialog's Apply stores.
    template <class S> int save(const S &s, CSqliteDBManager &db, bool testingMode);

    // What the end of a normal run stores, then closes the database.  Without
    // a window geometry the window rows are left as they are.
    template <class S>
    int saveOnClose(const S &s, CSqliteDBManager &db, const QString &lastOpenPath, const QString &lastImportPath,
                    std::optional<QRect> windowGeometry);

    template <class S> static QRect windowRect(const S &s) { return QRect(s.LeftX, s.LeftY, s.Width, s.Height); }

    // True while the row holds a sealed value this user's key cannot open.
    bool isUnreadable(const QString &row) const { return m_unreadableRows.contains(row); }

private:
    static const int kNoPath = 0;
    static const int kPath = 1;

    // Window placement rules applied after the window rows were read.
    static void placeWindow(int &leftX, int &leftY, int &width, int &height, const QRect &screenArea,
                            const QRect &primaryScreen);
    static void info(const QString &text);

    // How a row is stored; decides the getter and setter used for it.
    enum RowKind { Text, Folder, Password };
    // The preference rows that loading and Apply share, in their order, as
    // visit(name, member, kind); ints and flags go by their member's type.
    // The last-used folders and the template version are loaded but never
    // stored by Apply: they are visited only when `lastOpenPath` is given.
    template <class S, class Visit>
    static void preferenceRows(S &s, bool testingMode, CString *lastOpenPath, CString *lastImportPath, Visit &&visit);
    void loadPassword(CSqliteDBManager &db, const QString &row, CString &member);
    void takeServicePassword(CSqliteDBManager &db, const QString &row, CString &member,
                             const std::function<void(const QString &)> &log);
    void savePassword(CSqliteDBManager &db, const QString &row, const CString &member);

    // Password rows that held a sealed value the key could not open; they
    // stay as stored until a new value is applied.
    QSet<QString> m_unreadableRows;
};

template <class S>
int CSettingsStore::loadServicePasswords(S &s, CSqliteDBManager &db, const std::function<void(const QString &)> &log)
{
    sealPlainPasswordRows(db);
    const QStringList rows = servicePasswordRows();
    CString *members[] = {&s.TDDPasswordA, &s.TDDPasswordB, &s.TDDTestPasswordA, &s.TDDTestPasswordB,
                          // Notice-of-assessment service passwords.
                          &s.NOAPasswordA, &s.NOAPasswordB, &s.NOATestPasswordA, &s.NOATestPasswordB};
    for (int i = 0; i < rows.size(); ++i)
        takeServicePassword(db, rows[i], *members[i], log);
    return 0;
}

template <class S>
int CSettingsStore::load(S &s, CSqliteDBManager &db, bool testingMode, const QRect &screenArea,
                         const QRect &primaryScreen, QString &lastOpenPath, QString &lastImportPath)
{
    sealPlainPasswordRows(db);
    db.getConfigString(QStringLiteral("LeftPaneSize"), s.LeftPaneSize, kNoPath);

    // Only a full "#rrggbb" colour is taken; short forms and names are ignored.
    QString colour = s.BKColor;
    db.getConfigString(QStringLiteral("BKColor"), colour, kNoPath);
    if (colour.length() == 7)
        s.BKColor = colour;

    db.getConfigString(QStringLiteral("FontSize"), s.FontSize, kNoPath);
    db.getConfigInt(QStringLiteral("LeftX"), s.LeftX);
    db.getConfigInt(QStringLiteral("LeftY"), s.LeftY);
    db.getConfigInt(QStringLiteral("Width"), s.Width);
    db.getConfigInt(QStringLiteral("Height"), s.Height);
    placeWindow(s.LeftX, s.LeftY, s.Width, s.Height, screenArea, primaryScreen);
    info(QStringLiteral("read leftpanel ") + s.LeftPaneSize);
    info(QStringLiteral("read fs ") + s.FontSize);

    CString lastOpen(lastOpenPath), lastImport(lastImportPath);
    preferenceRows(s, testingMode, &lastOpen, &lastImport, [&](const QString &name, auto &member, RowKind kind) {
        using T = std::decay_t<decltype(member)>;
        if constexpr (std::is_same<T, int>::value)
            db.getConfigInt(name, member);
        else if constexpr (std::is_same<T, bool>::value)
            db.getConfigBool(name, member);
        else if (kind == Password)
            loadPassword(db, name, member);
        else
            db.getConfigString(name, member, kind == Folder ? kPath : kNoPath);
    });
    lastOpenPath = lastOpen;
    lastImportPath = lastImport;
    return 0;
}

template <class S> int CSettingsStore::save(const S &s, CSqliteDBManager &db, bool testingMode)
{
    db.setConfigString(QStringLiteral("LeftPaneSize"), s.LeftPaneSize, kNoPath);
    preferenceRows(s, testingMode, nullptr, nullptr, [&](const QString &name, const auto &member, RowKind kind) {
        using T = std::decay_t<decltype(member)>;
        if constexpr (std::is_same<T, int>::value)
            db.setConfigInt(name, member);
        else if constexpr (std::is_same<T, bool>::value)
            db.setConfigBool(name, member);
        else if (kind == Password)
            savePassword(db, name, member);
        else
            db.setConfigString(name, member, kind == Folder ? kPath : kNoPath);
    });
    return 0;
}

template <class S>
int CSettingsStore::saveOnClose(const S &s, CSqliteDBManager &db, const QString &lastOpenPath,
                                const QString &lastImportPath, std::optional<QRect> windowGeometry)
{
    info(QStringLiteral("app closing"));
    db.setConfigString(QStringLiteral("LastOpenPath"), lastOpenPath, kPath);
    db.setConfigString(QStringLiteral("LastImportPath"), lastImportPath, kPath);
    db.setConfigString(QStringLiteral("LeftPaneSize"), s.LeftPaneSize, kNoPath);
    if (windowGeometry) {
        db.setConfigInt(QStringLiteral("LeftX"), windowGeometry->x());
        db.setConfigInt(QStringLiteral("LeftY"), windowGeometry->y());
        db.setConfigInt(QStringLiteral("Width"), windowGeometry->width());
        db.setConfigInt(QStringLiteral("Height"), windowGeometry->height());
    }
    db.setConfigString(QStringLiteral("BKColor"), s.BKColor, kNoPath);
    db.setConfigString(QStringLiteral("FontSize"), s.FontSize, kNoPath);
    db.close();
    return 0;
}

template <class S, class Visit>
void CSettingsStore::preferenceRows(S &s, bool testingMode, CString *lastOpenPath, CString *lastImportPath,
                                    Visit &&visit)
{
    const bool loading = lastOpenPath != nullptr;
    visit(QStringLiteral("RetPath"), s.RetPath, Folder);
    visit(QStringLiteral("RetPdfPath"), s.RetPdfPath, Folder);
    visit(QStringLiteral("PdfPathSameAsRet"), s.PdfPathSameAsRet, Text);
    if (loading) {
        visit(QStringLiteral("LastOpenPath"), *lastOpenPath, Folder);
        visit(QStringLiteral("LastImportPath"), *lastImportPath, Folder);
    }
    visit(QStringLiteral("BusinessName"), s.BusinessName, Text);
    visit(QStringLiteral("BusinessAddr"), s.BusinessAddr, Text);
    visit(QStringLiteral("BusinessCity"), s.BusinessCity, Text);
    visit(QStringLiteral("BusinessProv"), s.BusinessProv, Text);
    visit(QStringLiteral("BusinessPostcode"), s.BusinessPostcode, Text);
    visit(QStringLiteral("BusinessPhone"), s.BusinessPhone, Text);
    visit(efileNumRow(testingMode), s.BusinessEFileNum, Text);
    visit(efilePasswordRow(testingMode), s.BusinessEFilePassword, Password);
    visit(QStringLiteral("DiscounterCode"), s.DiscounterCode, Text);
    visit(QStringLiteral("PreAssessment"), s.PreAssessment, Text);
    visit(QStringLiteral("PostAssessment"), s.PostAssessment, Text);
    visit(QStringLiteral("PrntClientLetter"), s.PrntClientLetter, Text);
    visit(QStringLiteral("SaveBackup"), s.SaveBackup, Text);
    visit(QStringLiteral("ShowRelMsg"), s.ShowRelMsg, Text);
    visit(QStringLiteral("FilingReport"), s.FilingReport, Text);
    visit(QStringLiteral("CustomizedClientLetter"), s.CustomizedClientLetter, Text);
    if (loading)
        visit(QStringLiteral("CustomizedClientLetter_Ver"), s.CustomizedClientLetter_Ver, Text);
    visit(QStringLiteral("InkvaultEmail"), s.InkvaultEmail, Text);
    visit(QStringLiteral("InkvaultPswd"), s.InkvaultPswd, Password);
    visit(QStringLiteral("InkvaultFromEmail"), s.InkvaultFromEmail, Text);
}
