#include "PreparerSettings.h"

namespace {
PreparerSettings &store()
{
    static PreparerSettings s;
    return s;
}
} // namespace

const PreparerSettings &PreparerSettings::current()
{
    return store();
}

void PreparerSettings::setCurrent(const PreparerSettings &settings)
{
    store() = settings;
}
