// The developer's print-file generator: the three Java type tables, the
// per-object files, and the test print return.
#include <filesystem>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "Edition.h"
#include "PersonTestAccess.h"
#include "FamilyTaxData.h"
#include "FormTables.h"
#include "IndividualTaxData.h"
#include "PrintTypeTables.h"
#include "ReturnFile.h"
#include "TabWndApp.h"

namespace {
QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

std::filesystem::file_time_type modified(const QString &path)
{
    return std::filesystem::last_write_time(std::filesystem::path(path.toStdString()));
}

// Every file under the folder, relative names.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}
} // namespace

class TestPrintGenerator : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_project, m_xml, m_bform;

    void setFolders(const QString &project)
    {
        CT1AppConfig &c = TabWndApp::instance()->config();
        c.JAVAPROJPATH = project;
        c.XMLPATH = m_xml;
        c.BFORM_XMLPATH = m_bform;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_project = m_dir.filePath("proj");
        m_xml = m_dir.filePath("xml");
        m_bform = m_dir.filePath("bform");
        for (const QString &d : {m_project, m_xml, m_bform})
            QVERIFY(QDir().mkpath(d));
    }

    // An empty project folder: not even the per-object files.
    void emptyProjectFolderWritesNothing()
    {
        setFolders(QString());
        generatePrintFiles(false);
        QVERIFY(filesIn(m_project).isEmpty());
        QVERIFY(filesIn(m_xml).isEmpty());
        QVERIFY(filesIn(m_bform).isEmpty());
    }

    void javaTablesInOrderWithTheirRows()
    {
        setFolders(m_project);
        generatePrintFiles(false);
        const QString forms = QDir(m_project).filePath("TaxFormType.java");
        const QString slips = QDir(m_project).filePath("SlipDataType.java");
        const QString notes = QDir(m_project).filePath("NoteDataType.java");
        QVERIFY(modified(forms) < modified(slips));
        QVERIFY(modified(slips) < modified(notes));

        const QStringList formLines = readText(forms).split('\n');
        QCOMPARE(formLines.first(), QString("package wrenfold.makereport;"));
        QVERIFY(formLines.contains("static final int CONST_T1 = 1;"));
        QCOMPARE(formLines.filter(QRegularExpression("^static final int CONST_")).size(), 213);
        const int alloc = formLines.indexOf("pdfFiles = new InfoFileItem[214];");
        QVERIFY(alloc > 0);
        QCOMPARE(formLines.at(alloc + 1), QString());
        QCOMPARE(formLines.at(alloc + 2), QString("pdfFiles[  0] = null;"));
        QCOMPARE(formLines.at(alloc + 3).left(43), QString("pdfFiles[  1] = new InfoFileItem(CONST_T1, "));
        QVERIFY(formLines.contains("pdfFiles[213] = new InfoFileItem(CONST_T1198, \"T1198\", "
                                   "\"Statement of Qualifying Retroactive Lump-Sum Payment\", \"t1198\");"));
        QVERIFY(formLines.contains("for (int j=0; j<214; j++)"));

        // All 26 slip rows, the retired code 12 too, under Java names.
        const QStringList slipLines = readText(slips).split('\n');
        QCOMPARE(slipLines.filter(QRegularExpression("^static final int CONST_")).size(), 26);
        QVERIFY(slipLines.contains("static final int CONST_T4AP = 3;"));
        QVERIFY(slipLines.contains("static final int CONST_SLIP_12 = 12;"));
        QVERIFY(!QFileInfo::exists(QDir(m_project).filePath("SLIP_12.java")));
        QVERIFY(QFileInfo::exists(QDir(m_bform).filePath("T4AP.xml")));
        QVERIFY(readText(notes).contains("static final int CONST_NOTE_GENERAL= 1;\n\nNoteDataType()\n{\n}\n}\n"));
        QVERIFY(QFileInfo::exists(QDir(m_project).filePath("NoteData_General.java")));
    }

    // Four codes are asked for their class only.
    void classOnlyCodesGetNoDescriptions()
    {
        setFolders(m_project);
        generatePrintFiles(false);
        QVERIFY(QFileInfo::exists(QDir(m_project).filePath("T1.java")));
        QVERIFY(QFileInfo::exists(QDir(m_xml).filePath("t1.xml")));
        QVERIFY(QFileInfo::exists(QDir(m_bform).filePath("t1.xml")));
        QString described;
        for (const QString &folder : {m_xml, m_bform})
            for (const QString &name : filesIn(folder))
                described += readText(QDir(folder).filePath(name));
        for (int code : {33, 131, 159, 165}) {
            const QString cls = QString::fromUtf8(Global_Forms_Info[code].constName);
            QVERIFY2(!described.contains(QStringLiteral("class=\"%1\"").arg(cls)), qPrintable(cls));
        }
        QVERIFY(QFileInfo::exists(QDir(m_project).filePath("T2125_COMMISSION.java")));
    }

    void javaTablesCompile()
    {
        const QString javac = QStandardPaths::findExecutable("javac");
        if (javac.isEmpty())
            QSKIP("no javac");
        setFolders(m_project);
        generatePrintFiles(false);
        QTemporaryDir src;
        const QString pkg = src.filePath("wrenfold/makereport");
        QVERIFY(QDir().mkpath(pkg));
        QFile item(QDir(pkg).filePath("InfoFileItem.java"));
        QVERIFY(item.open(QIODevice::WriteOnly));
        item.write("package wrenfold.makereport;\n"
                   "class InfoFileItem {\n"
                   "  int nFormType;\n"
                   "  InfoFileItem(int type, String name, String description, String file) { nFormType = type; }\n"
                   "}\n");
        item.close();
        QStringList args{"-d", src.filePath("out"), item.fileName()};
        for (const char *name : {"TaxFormType.java", "SlipDataType.java", "NoteDataType.java"}) {
            QVERIFY(QFile::copy(QDir(m_project).filePath(name), QDir(pkg).filePath(name)));
            args << QDir(pkg).filePath(name);
        }
        QProcess p;
        p.start(javac, args);
        QVERIFY(p.waitForFinished(120000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        QVERIFY(QFileInfo::exists(src.filePath("out/wrenfold/makereport/TaxFormType.class")));
    }

    // The test return: every form without an id or link, both persons
    // marked; the program's own reader refuses it (no province).
    void testReturn()
    {
        FamilyTaxData family(0);
        family.createAllForms();
        IndividualTaxData *self = family.self();
        QVERIFY(self->forms().size() > 100);
        for (const ReturnEntry *e : self->forms()) {
            QCOMPARE(e->id, 0);
            QCOMPARE(e->linkId, 0);
            QVERIFY(e->object);
        }
        QCOMPARE(PersonTestAccess::status(*self), 1);
        QCOMPARE(PersonTestAccess::status(*family.spouse()), 1);
        QVERIFY(family.spouse()->forms().isEmpty());
        family.clear();

        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(QDir().mkpath(documents));
        generatePrintFiles(true);
        const QString path = documents + QStringLiteral("/testprint.r24");
        QVERIFY(QFileInfo(path).size() > 0);
        int result = 0;
        QScopedPointer<FamilyTaxData> read(openReturnFile(path, result, false));
        QCOMPARE(result, -1);
    }
};

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    TabWndApp *app = TabWndApp::create(argc, argv);
    TestPrintGenerator tc;
    const int rc = QTest::qExec(&tc, argc, argv);
    Q_UNUSED(app)
    return rc;
}
#include "tst_printgenerator.moc"
