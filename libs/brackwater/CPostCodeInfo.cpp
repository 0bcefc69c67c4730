#include "CPostCodeInfo.h"

// Province codes as the province enumeration numbers them (alphabetical by
// the two-letter code).
namespace {
enum : int { AB = 1, BC, MB, NB, NL, NS, NT, NU, ON, PE, QC, SK, YT };
}

CPostCodeInfo &CPostCodeInfo::instance()
{
    static CPostCodeInfo info;
    return info;
}

int CPostCodeInfo::ProvFromPostCode(const CString &postCode) const
{
    const QString pc = QString(postCode).trimmed().toUpper();
    if (pc.isEmpty())
        return 0;
    switch (pc.at(0).unicode()) {
    case 'A': return NL;
    case 'B': return NS;
    case 'C': return PE;
    case 'E': return NB;
    case 'G': case 'H': case 'J': return QC;
    case 'K': case 'L': case 'M': case 'N': case 'P': return ON;
    case 'R': return MB;
    case 'S': return SK;
    case 'T': return AB;
    case 'V': return BC;
    case 'Y': return YT;
    case 'X': {
        const QString fsa = pc.left(3);
        if (fsa == QLatin1String("X0A") || fsa == QLatin1String("X0B") || fsa == QLatin1String("X0C"))
            return NU;
        return NT;
    }
    default: return 0;
    }
}
