#include "CPostCodeInfo.h"
#include "TaxEnums.h"

CPostCodeInfo &CPostCodeInfo::instance()
{
    static CPostCodeInfo info;
    return info;
}

int CPostCodeInfo::ProvFromPostCode(const CString &postCode) const
{
    const QString pc = QString(postCode).trimmed().toUpper();
    if (pc.isEmpty())
        return PROV_NONE;
    switch (pc.at(0).unicode()) {
    case 'A': return PROV_NL;
    case 'B': return PROV_NS;
    case 'C': return PROV_PE;
    case 'E': return PROV_NB;
    case 'G':
    case 'H':
    case 'J': return PROV_QC;
    case 'K':
    case 'L':
    case 'M':
    case 'N':
    case 'P': return PROV_ON;
    case 'R': return PROV_MB;
    case 'S': return PROV_SK;
    case 'T': return PROV_AB;
    case 'V': return PROV_BC;
    case 'Y': return PROV_YT;
    case 'X': {
        const QString fsa = pc.left(3);
        if (fsa == QLatin1String("X0A") || fsa == QLatin1String("X0B") || fsa == QLatin1String("X0C"))
            return PROV_NU;
        return PROV_NT;
    }
    default: return PROV_NONE;
    }
}
