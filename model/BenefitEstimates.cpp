#include "BenefitEstimates.h"

#include "TaxRules2024.h"

#include <algorithm>

using namespace TaxRules2024;

double ccbEstimate(int /*province*/, int childrenUnder6, int children6To17, int disabledChildren, double familyIncome)
{
    const int n = childrenUnder6 + children6To17;
    if (n <= 0)
        return 0.0;
    // The rates and fixed amounts stop changing at four children.
    const size_t step = size_t(std::min(n, 4) - 1);
    const double maximum = kCcbMaxUnder6 * childrenUnder6 + kCcbMax6To17 * children6To17;
    double reduction = 0.0;
    if (familyIncome > kCcbThreshold2)
        reduction = kCcbFixed2[step] + (familyIncome - kCcbThreshold2) * kCcbRate2[step];
    else if (familyIncome > kCcbThreshold1)
        reduction = (familyIncome - kCcbThreshold1) * kCcbRate1[step];
    double benefit = std::max(0.0, maximum - reduction);
    if (disabledChildren > 0) {
        const double rate = disabledChildren == 1 ? kCcbDisabilityRateOne : kCcbDisabilityRateMore;
        const double disability =
            disabledChildren * kCcbDisabilityPerChild - std::max(0.0, familyIncome - kCcbThreshold2) * rate;
        benefit += std::max(0.0, disability);
    }
    return benefit + 0.0;
}

double gstCreditEstimate(double income, bool hasSpouse, double spouseIncome, bool singleParent, int children)
{
    const int kids = std::max(children, 0);
    double credit = 0.0;
    if (hasSpouse) {
        credit = kGstCreditCouple + kGstCreditChild * kids;
    } else {
        credit = singleParent ? kGstCreditCouple + kGstCreditChild * kids : kGstCreditAdult;
        const double supplement =
            kids > 0
                ? kGstSupplementMax
                : std::min(kGstSupplementMax, std::max(0.0, (income - kGstSupplementThreshold) * kGstSupplementRate));
        credit += supplement;
    }
    const double familyIncome = income + spouseIncome;
    if (familyIncome > kGstReductionThreshold)
        credit -= (familyIncome - kGstReductionThreshold) * kGstReductionRate;
    return std::max(0.0, credit) + 0.0;
}
