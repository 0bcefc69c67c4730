#include "PrintTypeTables.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include "AllFormsReturnFile.h"
#include "AppServices.h"
#include "BwWaitCursor.h"
#include "CMultiProvsTaxMgr.h"
#include "CTaxData_Form.h"
#include "FormFactory.h"
#include "FormPredicates.h"
#include "FormTables.h"
#include "ReturnFile.h"
#include "TaxData_TaxNote.h"

namespace {
struct Folders
{
    QString project;
    QString xml;
    QString bform;
};

Folders folders()
{
    Folders f;
    if (AppServices *app = AppServices::instance()) {
        f.project = app->config().JAVAPROJPATH;
        f.xml = app->config().XMLPATH;
        f.bform = app->config().BFORM_XMLPATH;
    }
    return f;
}

// Opens <project>/<name> for writing as text, replacing what was there.
bool openJava(QFile &file, const QString &project, const char *name)
{
    file.setFileName(QDir(project).filePath(QString::fromLatin1(name)));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
}

void writeHead(QTextStream &out, const char *className)
{
    out << "package wrenfold.makereport;\n";
    out << "import java.io.*;\n";
    out << "import java.util.Vector;\n\n";
    out << "public class " << className << "\n";
    out << "{\n";
}

QString javaText(const char *text)
{
    QString s = QString::fromUtf8(text);
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return s;
}
} // namespace

void generatePrintFiles(bool testFile)
{
    const BwWaitCursor wait;
    if (testFile) {
        writeTestPrintFile();
        return;
    }
    writeTaxFormTypeJava();
    writeSlipDataTypeJava();
    writeNoteDataTypeJava();
}

void writeNoteDataTypeJava()
{
    const Folders f = folders();
    if (f.project.isEmpty())
        return;
    if (TaxData_TaxNote *note = createNote()) {
        note->writeJavaClass(f.project, QStringLiteral("NoteData_General"), 0);
        delete note;
    }
    QFile file;
    if (!openJava(file, f.project, "NoteDataType.java"))
        return;
    QTextStream out(&file);
    writeHead(out, "NoteDataType");
    out << "static final int CONST_NOTE_GENERAL= 1;\n";
    out << "\n";
    out << "NoteDataType()\n";
    out << "{\n";
    out << "}\n";
    out << "}\n";
}

void writeSlipDataTypeJava()
{
    const Folders f = folders();
    if (f.project.isEmpty())
        return;
    // Slip names such as "T4A(P)" are no Java names: the constant name
    // stands for the slip in every generated name.
    for (int code = 1; code <= SLIP_CODE_LAST; ++code) {
        if (code == SLIP_CODE_12)
            continue;
        CTaxData_Form *slip = createSlip(code);
        if (!slip)
            continue;
        const QString name = QString::fromUtf8(Global_Slips_Info[code].constName);
        slip->writeJavaClass(f.project, name, 0);
        slip->writeBFormXml(f.bform, name, name + QStringLiteral(".xml"), ReturnFile::kCurrentVersion);
        delete slip;
    }
    QFile file;
    if (!openJava(file, f.project, "SlipDataType.java"))
        return;
    QTextStream out(&file);
    writeHead(out, "SlipDataType");
    for (int code = 1; code <= SLIP_CODE_LAST; ++code)
        out << QStringLiteral("static final int CONST_%1 = %2;\n")
                   .arg(QString::fromUtf8(Global_Slips_Info[code].constName))
                   .arg(Global_Slips_Info[code].code);
    out << "\n";
    out << "SlipDataType()\n";
    out << "{\n";
    out << "}\n";
    out << "}\n";
}

void writeTaxFormTypeJava()
{
    const Folders f = folders();
    if (f.project.isEmpty())
        return;
    {
        // Every supported province's manager, so that each provincial form
        // comes from its own library; all are released again below.
        CMultiProvsTaxMgr provinces(1, nullptr);
        QList<CProvincialTaxManager *> managers;
        for (int province = 1; province <= PROV_CODE_LAST_RESIDENT; ++province) {
            if (!IsProvinceSupported(province))
                continue;
            if (CProvincialTaxManager *m = provinces.getManager(province, false))
                managers.append(m);
        }
        for (int code = 1; code <= FORM_CODE_LAST; ++code) {
            if (IsFormExpired(code, 0))
                continue;
            CTaxData_Form *form = nullptr;
            CProvincialTaxManager *owner = nullptr;
            for (CProvincialTaxManager *m : managers) {
                if ((form = m->createProvincialForm(code, false))) {
                    owner = m;
                    break;
                }
            }
            if (!form)
                form = createForm(code);
            if (!form)
                continue;
            const FORM_INFO &row = Global_Forms_Info[code];
            if (row.fileName && *row.fileName) {
                const QString cls = QString::fromUtf8(row.constName);
                const QString file = QString::fromUtf8(row.fileName);
                if (form->writeJavaClass(f.project, cls, 0) == 0 && !IsFormClassFileOnly(code)) {
                    form->writeXmlDescription(f.xml, cls, file, ReturnFile::kCurrentVersion);
                    form->writeBFormXml(f.bform, cls, file, ReturnFile::kCurrentVersion);
                }
            }
            if (!owner || !owner->releaseForm(form, false))
                delete form;
        }
        provinces.unloadAll();
    }

    QFile file;
    if (!openJava(file, f.project, "TaxFormType.java"))
        return;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    writeHead(out, "TaxFormType");
    for (int code = 1; code <= FORM_CODE_LAST; ++code)
        out << QStringLiteral("static final int CONST_%1 = %2;\n")
                   .arg(QString::fromUtf8(Global_Forms_Info[code].constName))
                   .arg(Global_Forms_Info[code].code);
    out << "\n";
    out << "private InfoFileItem[] pdfFiles;\n";
    out << "\n";
    out << "private TaxFormType()\n";
    out << "{\n";
    out << QStringLiteral("pdfFiles = new InfoFileItem[%1];\n").arg(FORM_CODE_LAST + 1);
    out << "\n";
    out << "pdfFiles[  0] = null;\n";
    for (int code = 1; code <= FORM_CODE_LAST; ++code) {
        const FORM_INFO &row = Global_Forms_Info[code];
        out << QStringLiteral("pdfFiles[%1] = new InfoFileItem(CONST_%2, \"%3\", \"%4\", \"%5\");\n")
                   .arg(code, 3)
                   .arg(QString::fromUtf8(row.constName), javaText(row.name), javaText(row.description),
                        javaText(row.fileName));
    }
    out << "}\n";
    out << "\n";
    out << "static TaxFormType s_taxformtype = new TaxFormType();\n";
    out << "public static InfoFileItem getFormTypeInfo(int nType)\n";
    out << "{\n";
    out << QStringLiteral("for (int j=0; j<%1; j++)\n").arg(FORM_CODE_LAST + 1);
    out << "{\n";
    out << "if ((s_taxformtype.pdfFiles[j]!=null) && (s_taxformtype.pdfFiles[j].nFormType == nType))\n";
    out << "{\n";
    out << "return s_taxformtype.pdfFiles[j];\n";
    out << "}\n";
    out << "}\n";
    out << "return null;\n";
    out << "}\n";
    out << "\n";
    out << "}\n";
    out << "\n";
}
