#include "CalculationSwitches.h"

namespace {
CalculationSwitches &store()
{
    static CalculationSwitches s;
    return s;
}
} // namespace

const CalculationSwitches &CalculationSwitches::current()
{
    return store();
}

void CalculationSwitches::setCurrent(const CalculationSwitches &switches)
{
    store() = switches;
}
