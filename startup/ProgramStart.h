#pragma once
// The program's start, shared by the executable's main and the test driver.

// Runs the whole program: start-up, batch mode or the single-instance check
// and the main window, the event loop.  Answers the process exit code.
int wrenfoldMain(int &argc, char **argv);
