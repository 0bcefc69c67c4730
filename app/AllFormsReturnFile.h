#pragma once
// A return file holding one object of every form, for testing the report
// engine: "testprint.r24" in the user's Documents folder.
void writeTestPrintFile();
