#include "Edition.h"

unsigned char g_editionCode = kEditionNetfile;

QString editionTitle(unsigned char edition)
{
    return QStringLiteral("Wrenfold %1 for %2")
        .arg(kTaxYear)
        .arg((edition & kEditionNetfile) ? QStringLiteral("NetFile") : QStringLiteral("EFile"));
}

QString programTitle()
{
    return editionTitle(kEditionNetfile) + QLatin1String(kProgramTitleSuffix);
}
