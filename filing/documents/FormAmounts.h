#pragma once
// The body of the T1 return document (and the line records of the T1
// barcode): the forms' own NETFILE lines, the lines the return adds from its
// T1, the Selected Financial Data records and the T2091 records.
#include "NetfileValues.h"

class IndividualTaxData;

// Every form's lines, then the T1's; sets the T1's line-50340 marker.
void writeFormAmounts(IndividualTaxData &person, unsigned char mode, NetfileGenObjParamStru &param);
// The T2203 completion lines, by jurisdiction, of each group the forms began.
void writeJurisdictionLines(IndividualTaxData &person, NetfileGenObjParamStru &param);
// Number of records written.
int writeSfdRecords(IndividualTaxData &person, unsigned char mode, NetfileGenObjParamStru &param);
int writeT2091Records(IndividualTaxData &person, unsigned char mode, NetfileGenObjParamStru &param);
