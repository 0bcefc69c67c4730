#pragma once
// The type code of every form and slip class that serves one code, taken
// from its row in FormCodeList.h.  The class header states it as
//   static constexpr int kFormCode = kTypeCodeOf<TaxData_Sch3>;
// A class that serves several codes (BY_CODE rows) takes its code in its
// constructor and has no such constant; for a class that no row names,
// kTypeCodeOf does not compile.

template <class T> struct TypeCodeOf; // defined only for the classes of one code

template <class T> inline constexpr int kTypeCodeOf = TypeCodeOf<T>::value;

#define WF_TYPE_CODE_OF_ONE(code, cls)                                                                                 \
    class cls;                                                                                                         \
    template <> struct TypeCodeOf<cls>                                                                                 \
    {                                                                                                                  \
        static constexpr int value = code;                                                                             \
    };
#define WF_TYPE_CODE_OF_BY_CODE(code, cls)
#define WF_TYPE_CODE_OF_NONE(code, cls)
#define WF_FORM(code, id, cls, make, ...) WF_TYPE_CODE_OF_##make(code, cls)
#define WF_SLIP(code, id, cls, make, ...) WF_TYPE_CODE_OF_##make(code, cls)
#include "FormCodeList.h"
#undef WF_TYPE_CODE_OF_ONE
#undef WF_TYPE_CODE_OF_BY_CODE
#undef WF_TYPE_CODE_OF_NONE
