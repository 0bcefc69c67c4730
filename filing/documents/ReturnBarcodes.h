#pragma once
// The 2D-barcode data of a paper return: the T1 barcode (its fixed header,
// then the line records the form-amount writer collects) and one Selected
// Financial Data barcode per statement.
#include "NetfileValues.h"

class CMemoryBlock;
class CTaxData_Form;
class CTaxData_T5013;
class IndividualTaxData;
class MyDataStream;
class T1ReturnBarcodeFixedData;
class TaxData_T2042New;
class TaxData_T2121New;
class TaxData_T2125_New;
class TaxData_T776New;

// Nothing is appended without a T1.
void buildT1Barcode(IndividualTaxData &person, CMemoryBlock &block);
void fillT1BarcodeHeader(IndividualTaxData &person, T1ReturnBarcodeFixedData &header);
// The line records, "-" between them.
void appendBarcodeFreeData(const NetfileLineMap &lines, CMemoryBlock &block);
int countSfdBarcodePages(IndividualTaxData &person);

// One Selected Financial Data barcode per form (page: its page number);
// nothing without a form.
void buildT776SfdBarcode(TaxData_T776New *form, CMemoryBlock &block, int page);
void buildT2042SfdBarcode(TaxData_T2042New *form, CMemoryBlock &block, int page);
void buildT2121SfdBarcode(TaxData_T2121New *form, CMemoryBlock &block, int page);
void buildT2125SfdBarcode(int formType, TaxData_T2125_New *form, CMemoryBlock &block, int page);
// A T777, TL2, T2091 or T2091 worksheet: the statement code by the form's
// type, the person's SIN and no identification of the form's own; nothing
// for a form of any other type.
void buildDefaultSfdBarcode(IndividualTaxData &person, CTaxData_Form *form, CMemoryBlock &block, int page);
// One barcode per used activity, each written to the archive; page counts on
// from the caller's value.
void buildT5013SfdBarcodes(CTaxData_T5013 *form, MyDataStream &archive, int &page);
