#pragma once
// Configuration switches the stage calculation copies into the returns.  The
// application fills this from its configuration at start, so the return
// documents need not know the application object.
struct CalculationSwitches
{
    bool overwriteStatus = false; // configuration switch OverwriteStatus

    static const CalculationSwitches &current();
    static void setCurrent(const CalculationSwitches &switches);
};
