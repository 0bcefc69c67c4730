// Writes the description of every form and slip the form libraries make,
// provincial forms included, for the report engine: <folder>/form-<code>.xml
// and <folder>/slip-<code>.xml.  Run at build time.
//
//   wf_formdesc FOLDER
//
// When every description is written, <folder>/descriptions.xml says which
// version of the program wrote them; the engine prints by no other.  It is
// removed first and written last, so that a run that stops half-way leaves
// a folder the engine refuses rather than one with old and new files mixed.
//
// Exit status 0 when every description was written, 1 when one could not be,
// 2 on a wrong call.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QXmlStreamWriter>
#include <cstdio>

#include "BwMessageHook.h"
#include "CMultiProvsTaxMgr.h"
#include "CProvincialTaxManager.h"
#include "CTaxData_Form.h"
#include "FormFactory.h"
#include "FormPredicates.h"
#include "FormTables.h"
#include "ReturnFile.h"

namespace {
// A provincial form from the first manager that makes one, else the federal
// factory's; owner tells who must release it.
CTaxData_Form *makeForm(int code, const QList<CProvincialTaxManager *> &managers, CProvincialTaxManager *&owner)
{
    owner = nullptr;
    for (CProvincialTaxManager *m : managers) {
        if (CTaxData_Form *form = m->createProvincialForm(code, false)) {
            owner = m;
            return form;
        }
    }
    return createForm(code);
}

const char kManifest[] = "descriptions.xml";

bool writeManifest(const QString &folder)
{
    QFile file(QDir(folder).filePath(QString::fromLatin1(kManifest)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeEmptyElement(QStringLiteral("descriptions"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral(WF_PROGRAM_VERSION));
    xml.writeEndDocument();
    file.close();
    return !xml.hasError() && file.error() == QFileDevice::NoError;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: wf_formdesc FOLDER\n");
        return 2;
    }
    // A provincial library that does not load is reported, never asked about.
    CNonInteractiveMessageHook hook;
    setMessageHook(&hook);

    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "wf_formdesc: cannot create %s\n", argv[1]);
        return 1;
    }
    const QString manifest = QDir(folder).filePath(QString::fromLatin1(kManifest));
    if (QFile::exists(manifest) && !QFile::remove(manifest)) {
        std::fprintf(stderr, "wf_formdesc: cannot remove %s\n", manifest.toLocal8Bit().constData());
        return 1;
    }
    int failed = 0;
    int written = 0;
    {
        CMultiProvsTaxMgr provinces(1, nullptr);
        QList<CProvincialTaxManager *> managers;
        for (int province = 1; province <= PROV_CODE_LAST_RESIDENT; ++province) {
            if (!IsProvinceSupported(province))
                continue;
            if (CProvincialTaxManager *m = provinces.getManager(province, false))
                managers.append(m);
        }
        for (int code = 1; code <= FORM_CODE_LAST; ++code) {
            CProvincialTaxManager *owner = nullptr;
            CTaxData_Form *form = makeForm(code, managers, owner);
            if (!form)
                continue;
            const int rc = form->writeXmlDescription(folder, QString::fromUtf8(Global_Forms_Info[code].constName),
                                                     QStringLiteral("form-%1").arg(code), ReturnFile::kCurrentVersion);
            rc == 0 ? ++written : ++failed;
            if (!owner || !owner->releaseForm(form, false))
                delete form;
        }
        provinces.unloadAll();
    }
    for (int code = 1; code <= SLIP_CODE_LAST; ++code) {
        CTaxData_Form *slip = createSlip(code);
        if (!slip)
            continue;
        const int rc = slip->writeXmlDescription(folder, QString::fromUtf8(Global_Slips_Info[code].constName),
                                                 QStringLiteral("slip-%1").arg(code), ReturnFile::kCurrentVersion);
        rc == 0 ? ++written : ++failed;
        delete slip;
    }
    setMessageHook(nullptr);
    if (failed == 0 && !writeManifest(folder)) {
        std::fprintf(stderr, "wf_formdesc: cannot write %s\n", manifest.toLocal8Bit().constData());
        return 1;
    }
    std::printf("wf_formdesc: %d descriptions of version %s in %s\n", written, WF_PROGRAM_VERSION, argv[1]);
    return failed == 0 ? 0 : 1;
}
