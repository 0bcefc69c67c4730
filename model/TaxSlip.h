#pragma once
// One information slip of an Auto-Fill download: the base that every slip
// kind derives from (TaxSlipKinds.h).  A slip is made by the person's slip
// factory (TDDTaxDataOnePerson::createSlip), filled once from its XML element
// and only read afterwards: by the downloaded-data page and by the Auto-Fill
// import, which writes it into a new slip form (applyToForm).
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "CString.h"

class CTaxData_Form;
class TiXmlElement;

class TaxSlip
{
public:
    TaxSlip() = default;
    TaxSlip(const TaxSlip &) = delete;
    TaxSlip &operator=(const TaxSlip &) = delete;

    virtual ~TaxSlip();
    // The slip type's name from Global_Slips_Info.
    virtual CString slipTypeName() const;
    // One child element with text and no boxNumber attribute; the base keeps
    // a name ending in "IssuerName".
    virtual int parseCommonElement(const char *name, const char *text);
    // The kind's own elements; the base reads nothing.
    virtual int parseBoxes(const TiXmlElement *slip);
    // The kind's own lines of the downloaded-data page.
    virtual int appendHtml(CString &html, int position) = 0;
    // Writes the slip into a new slip form of its kind; anything else (or
    // null) is left untouched.
    virtual int applyToForm(CTaxData_Form *form) = 0;

    // The reading every kind shares: tax year, boxes, common elements and the
    // version.  Returns 0.
    int parse(const TiXmlElement *slip);
    // The slip's heading (position is 1-based) with its tax-year and version
    // lines.
    int appendHtmlHeader(CString &html, int position);
    // One line per box that has a label and a value, in key order; answers
    // the number of boxes visited.
    int appendHtmlBoxes(CString &html);
    // One box line when the box's trimmed value is not empty and differs from
    // defaultText (case ignored); true when a line was appended.
    bool appendHtmlBoxLine(CString &html, const char *box, const char *label, const char *defaultText);

    // The box's value trimmed (UTF-8); empty when the box is absent.
    std::string boxText(const char *box) const;
    CString boxString(const char *box) const;
    // The untrimmed value read by myStringToDouble; 0 when absent.
    double boxAmount(const char *box) const;

    std::string taxYear;
    std::string version;
    int slipType = 0;
    std::string issuerName;
    // Both ordered byte-wise by key: 10, 104, 11, 16, 16A.
    std::map<std::string, CString> boxValues;
    std::map<std::string, CString> boxLabels;

protected:
    void setLabels(std::initializer_list<std::pair<const char *, const char *>> labels);
};

// True when the element has a boxNumber attribute; box receives its text.
bool slipBoxNumber(const TiXmlElement *element, const char **box);
