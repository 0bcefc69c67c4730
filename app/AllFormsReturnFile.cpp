#include "AllFormsReturnFile.h"

#include <QDebug>
#include <QFile>
#include <QStandardPaths>

#include "Edition.h"
#include "FamilyTaxData.h"
#include "ReturnFile.h"

void writeTestPrintFile()
{
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/testprint.r24");
    qDebug().noquote() << QStringLiteral("test print file => %1").arg(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    FamilyTaxData family(0);
    family.createAllForms();
    writeReturnFile(family, g_editionCode, &file);
    file.close();
    family.clear();
}
