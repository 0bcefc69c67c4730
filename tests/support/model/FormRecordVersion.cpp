// The form-record checks stand below the model and write records at a
// version of their own; it must stay the return file's current one.
#include "FormRecordChecks.h"
#include "ReturnFile.h"

static_assert(FormRecordChecks::kVersion == ReturnFile::kCurrentVersion,
              "FormRecordChecks::kVersion must be the return file's current version");
