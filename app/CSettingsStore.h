#pragma once
// Loads and stores the settings rows of tb_config.  `S` is the object that
// carries the settings values, members named after their rows (the
// configuration object, CT1AppConfig).  Password rows are sealed per user
// (ProtectedValue) and never stored or logged in the clear.
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QString>
#include <optional>

#include "CSqliteDBManager.h"
#include "CString.h"

class CSettingsStore
{
public:
    // Row names of the EFILE number and password for the testing mode.
    static QString efileNumRow(bool testingMode);
    static QString efilePasswordRow(bool testingMode);

    // Loads every row.  `screenArea` is the union of all screens and
    // `primaryScreen` the primary screen's rectangle; the two last-used
    // folders belong to the application object and are passed in.
    template <class S>
    int load(S &s, CSqliteDBManager &db, bool testingMode, const QRect &screenArea,
             const QRect &primaryScreen, QString &lastOpenPath, QString &lastImportPath);

    // What the preferences dialog's Apply stores.
    template <class S>
    int save(const S &s, CSqliteDBManager &db, bool testingMode);

    // What the end of a normal run stores, then closes the database.  Without
    // a window geometry the window rows are left as they are.
    template <class S>
    int saveOnClose(const S &s, CSqliteDBManager &db, const QString &lastOpenPath,
                    const QString &lastImportPath, std::optional<QRect> windowGeometry);

    template <class S>
    static QRect windowRect(const S &s) { return QRect(s.LeftX, s.LeftY, s.Width, s.Height); }

    // True while the row holds a sealed value this user's key cannot open.
    bool isUnreadable(const QString &row) const { return m_unreadableRows.contains(row); }

private:
    static const int kNoPath = 0;
    static const int kPath = 1;

    // Window placement rules applied after the window rows were read.
    static void placeWindow(int &leftX, int &leftY, int &width, int &height,
                            const QRect &screenArea, const QRect &primaryScreen);
    static void info(const QString &text);
    void loadPassword(CSqliteDBManager &db, const QString &row, CString &member);
    void savePassword(CSqliteDBManager &db, const QString &row, const CString &member);

    // Password rows that held a sealed value the key could not open; they
    // stay as stored until a new value is applied.
    QSet<QString> m_unreadableRows;
};

template <class S>
int CSettingsStore::load(S &s, CSqliteDBManager &db, bool testingMode, const QRect &screenArea,
                         const QRect &primaryScreen, QString &lastOpenPath, QString &lastImportPath)
{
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

    db.getConfigString(QStringLiteral("RetPath"), s.RetPath, kPath);
    db.getConfigString(QStringLiteral("RetPdfPath"), s.RetPdfPath, kPath);
    db.getConfigInt(QStringLiteral("PdfPathSameAsRet"), s.PdfPathSameAsRet);
    db.getConfigString(QStringLiteral("LastOpenPath"), lastOpenPath, kPath);
    db.getConfigString(QStringLiteral("LastImportPath"), lastImportPath, kPath);

    db.getConfigString(QStringLiteral("BusinessName"), s.BusinessName, kNoPath);
    db.getConfigString(QStringLiteral("BusinessAddr"), s.BusinessAddr, kNoPath);
    db.getConfigString(QStringLiteral("BusinessCity"), s.BusinessCity, kNoPath);
    db.getConfigString(QStringLiteral("BusinessProv"), s.BusinessProv, kNoPath);
    db.getConfigString(QStringLiteral("BusinessPostcode"), s.BusinessPostcode, kNoPath);
    db.getConfigString(QStringLiteral("BusinessPhone"), s.BusinessPhone, kNoPath);

    db.getConfigString(efileNumRow(testingMode), s.BusinessEFileNum, kNoPath);
    loadPassword(db, efilePasswordRow(testingMode), s.BusinessEFilePassword);

    db.getConfigString(QStringLiteral("DiscounterCode"), s.DiscounterCode, kNoPath);
    db.getConfigInt(QStringLiteral("PreAssessment"), s.PreAssessment);
    db.getConfigInt(QStringLiteral("PostAssessment"), s.PostAssessment);
    db.getConfigInt(QStringLiteral("PrntClientLetter"), s.PrntClientLetter);
    db.getConfigInt(QStringLiteral("SaveBackup"), s.SaveBackup);
    db.getConfigString(QStringLiteral("ShowRelMsg"), s.ShowRelMsg, kNoPath);
    db.getConfigBool(QStringLiteral("FilingReport"), s.FilingReport);
    db.getConfigBool(QStringLiteral("CustomizedClientLetter"), s.CustomizedClientLetter);
    db.getConfigInt(QStringLiteral("CustomizedClientLetter_Ver"), s.CustomizedClientLetter_Ver);
    db.getConfigString(QStringLiteral("InkvaultEmail"), s.InkvaultEmail, kNoPath);
    loadPassword(db, QStringLiteral("InkvaultPswd"), s.InkvaultPswd);
    db.getConfigString(QStringLiteral("InkvaultFromEmail"), s.InkvaultFromEmail, kNoPath);
    return 0;
}

template <class S>
int CSettingsStore::save(const S &s, CSqliteDBManager &db, bool testingMode)
{
    db.setConfigString(QStringLiteral("LeftPaneSize"), s.LeftPaneSize, kNoPath);
    db.setConfigString(QStringLiteral("RetPath"), s.RetPath, kPath);
    db.setConfigString(QStringLiteral("RetPdfPath"), s.RetPdfPath, kPath);
    db.setConfigInt(QStringLiteral("PdfPathSameAsRet"), s.PdfPathSameAsRet);
    db.setConfigString(QStringLiteral("BusinessName"), s.BusinessName, kNoPath);
    db.setConfigString(QStringLiteral("BusinessAddr"), s.BusinessAddr, kNoPath);
    db.setConfigString(QStringLiteral("BusinessCity"), s.BusinessCity, kNoPath);
    db.setConfigString(QStringLiteral("BusinessProv"), s.BusinessProv, kNoPath);
    db.setConfigString(QStringLiteral("BusinessPostcode"), s.BusinessPostcode, kNoPath);
    db.setConfigString(QStringLiteral("BusinessPhone"), s.BusinessPhone, kNoPath);
    db.setConfigString(efileNumRow(testingMode), s.BusinessEFileNum, kNoPath);
    savePassword(db, efilePasswordRow(testingMode), s.BusinessEFilePassword);
    db.setConfigString(QStringLiteral("DiscounterCode"), s.DiscounterCode, kNoPath);
    db.setConfigInt(QStringLiteral("PreAssessment"), s.PreAssessment);
    db.setConfigInt(QStringLiteral("PostAssessment"), s.PostAssessment);
    db.setConfigInt(QStringLiteral("PrntClientLetter"), s.PrntClientLetter);
    db.setConfigInt(QStringLiteral("SaveBackup"), s.SaveBackup);
    db.setConfigString(QStringLiteral("ShowRelMsg"), s.ShowRelMsg, kNoPath);
    db.setConfigBool(QStringLiteral("FilingReport"), s.FilingReport);
    db.setConfigBool(QStringLiteral("CustomizedClientLetter"), s.CustomizedClientLetter);
    db.setConfigString(QStringLiteral("InkvaultEmail"), s.InkvaultEmail, kNoPath);
    savePassword(db, QStringLiteral("InkvaultPswd"), s.InkvaultPswd);
    db.setConfigString(QStringLiteral("InkvaultFromEmail"), s.InkvaultFromEmail, kNoPath);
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
