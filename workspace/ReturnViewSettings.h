#pragma once
// The application settings a return view reads and writes, with the
// defaults of a fresh configuration when no application object exists (a
// view made by a tool or a benchmark).
#include <QString>

namespace ReturnViewSettings {
QString bkColor();
// LeftPaneSize as an integer (text that is not a number counts as 0).
int leftPaneSize();
void setLeftPaneSize(int width);
QString dirSeparator();
// Testing mode (MODEDEBUG).
bool testMode();
} // namespace ReturnViewSettings
