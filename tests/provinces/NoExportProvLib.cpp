// A library that loads but does not offer the manager entry point, for the
// tests of that failure path.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT int NotTheTaxManager()
{
    return 0;
}
