#pragma once
// The developer command that keeps the report engine in step with the form
// libraries: either the test print return, or the engine's type tables as
// Java sources with every object's own class and description files.

// With the wait cursor: writeTestPrintFile when testFile, else the three
// writers below in this order.
void generatePrintFiles(bool testFile);

// Each writes nothing when the JAVAPROJPATH setting is empty.
// TaxFormType.java, after every form's class, XML and B-form files.
void writeTaxFormTypeJava();
// SlipDataType.java, after every slip's class and B-form files.
void writeSlipDataTypeJava();
// NoteDataType.java, after the general note's class file.
void writeNoteDataTypeJava();
