#pragma once
// The fixed-width headers of the paper-return barcodes: the T1 barcode's 49
// items (484 bytes) and a Selected Financial Data barcode's 33 items (564
// bytes).  Each item registers itself in the list as it is constructed, so
// the member order is the order written.
#include "CString.h"
#include "FixedBarcodeItem.h"

class T1ReturnBarcodeFixedData : public List_FixedBarcodeItem
{
public:
    explicit T1ReturnBarcodeFixedData(const CString &softwareCode);
    ~T1ReturnBarcodeFixedData() override = default;

    static constexpr int kLength = 484;

    FixedBarcodeItem i01{this, 2, "01"};
    FixedBarcodeItem i02; // the tax year, set by the constructor
    FixedBarcodeItem i03{this, 8, "00000000"};
    FixedBarcodeItem i04{this, 9};
    FixedBarcodeItem i05{this, 8};
    FixedBarcodeItem i06{this, 2};
    FixedBarcodeItem i07{this, 2};
    FixedBarcodeItem i08{this, 1};
    FixedBarcodeItem i09{this, 9, "000000000"};
    FixedBarcodeItem i10{this, 4, "    "};
    FixedBarcodeItem i11{this, 30};
    FixedBarcodeItem i12{this, 30};
    FixedBarcodeItem i13{this, 26};
    FixedBarcodeItem i14{this, 60};
    FixedBarcodeItem i15{this, 50};
    FixedBarcodeItem i16{this, 2};
    FixedBarcodeItem i17{this, 6};
    FixedBarcodeItem i18{this, 75};
    FixedBarcodeItem i19{this, 8, "00000000"};
    FixedBarcodeItem i20{this, 1, "0"};
    FixedBarcodeItem i21{this, 10};
    FixedBarcodeItem i22{this, 1};
    FixedBarcodeItem i23{this, 9, "000000000"};
    FixedBarcodeItem i24{this, 9, "000000000"};
    FixedBarcodeItem i25{this, 9, "000000000"};
    FixedBarcodeItem i26{this, 1, "0"};
    FixedBarcodeItem i27{this, 8, "00000000"};
    FixedBarcodeItem i28{this, 1, "0"};
    FixedBarcodeItem i29{this, 9, "000000000"};
    FixedBarcodeItem i30{this, 9, "000000000"};
    FixedBarcodeItem i31{this, 2};
    FixedBarcodeItem i32; // the software code, given to the constructor
    FixedBarcodeItem i33{this, 1, "G"};
    FixedBarcodeItem i34{this, 37};
    FixedBarcodeItem i35{this, 8, "20250423"};
    FixedBarcodeItem i36{this, 1};
    FixedBarcodeItem i37{this, 1, "0"};
    FixedBarcodeItem i38{this, 2, "00"};
    FixedBarcodeItem i39{this, 1, "0"};
    FixedBarcodeItem i40{this, 1, "0"};
    FixedBarcodeItem i41{this, 1, "0"};
    FixedBarcodeItem i42{this, 5, "00000"};
    FixedBarcodeItem i43{this, 1, "0"};
    FixedBarcodeItem i44{this, 2};
    FixedBarcodeItem i45{this, 1, "0"};
    FixedBarcodeItem i46{this, 8, "   00000"};
    FixedBarcodeItem i47{this, 1, "0"};
    FixedBarcodeItem i48{this, 4, "0000"};
    FixedBarcodeItem i49{this, 1, "0"};
};

class SFDBarcodeFixedData : public List_FixedBarcodeItem
{
public:
    SFDBarcodeFixedData() = default;
    ~SFDBarcodeFixedData() override = default;

    static constexpr int kLength = 564;

    // One co-owner or partner: name, address, share amount, percentage.
    struct CoOwner
    {
        explicit CoOwner(List_FixedBarcodeItem *list)
            : name(list, 30), address(list, 30), share(list, 8), percent(list, 6)
        {}
        FixedBarcodeItem name;
        FixedBarcodeItem address;
        FixedBarcodeItem share;
        FixedBarcodeItem percent;
    };

    FixedBarcodeItem i01{this, 2, "03"};
    FixedBarcodeItem i02{this, 2};
    FixedBarcodeItem i03{this, 2};
    FixedBarcodeItem i04{this, 2, "  "};
    FixedBarcodeItem i05{this, 1};
    FixedBarcodeItem i06{this, 6};
    FixedBarcodeItem i07{this, 9};
    FixedBarcodeItem i08{this, 30};
    FixedBarcodeItem i09{this, 30};
    FixedBarcodeItem i10{this, 6};
    FixedBarcodeItem i11{this, 8};
    FixedBarcodeItem i12{this, 8};
    FixedBarcodeItem i13{this, 9, "000000000"};
    FixedBarcodeItem i14{this, 4, "0000"};
    FixedBarcodeItem i15{this, 8, "        "};
    FixedBarcodeItem i16{this, 1};
    FixedBarcodeItem i17{this, 15};
    FixedBarcodeItem i18{this, 4, "    "};
    FixedBarcodeItem i19{this, 96};
    FixedBarcodeItem i20{this, 96};
    FixedBarcodeItem i21{this, 3, "   "};
    CoOwner owner1{this};
    CoOwner owner2{this};
    CoOwner owner3{this};
};

// "%04d" of the percentage times 100, "0000" above 99.99.
CString sfdOwnPercentText(double percent);
// "%06d" of a co-owner's percentage times 10000, six zeros above 99.
CString sfdCoOwnerPercentText(double percent);
