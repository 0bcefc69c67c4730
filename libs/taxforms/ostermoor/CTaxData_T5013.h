#pragma once
// Form: T5013 - Statement of partnership income.
// Holds what the agency's form holds; its calculation only totals what is typed.
#include "CTaxData_Form.h"
#include "FormClassCodes.h"

class CTaxData_T5013 : public CTaxData_Form
{
    Q_OBJECT
    Q_CLASSINFO("title", "T5013 - Statement of partnership income")
public:
    static constexpr int kFormCode = kTypeCodeOf<CTaxData_T5013>;
    explicit CTaxData_T5013(QObject *parent = nullptr);

    CIntField province{this, "province", nullptr, "Province", 0, FF_INPUT};
    CStringField sin{this, "sin", nullptr, "Social insurance number", 0, FF_PER_PERSON | FF_KEEP_CF};
    CStringField partnershipName{this, "partnershipName", nullptr, "Partnership name", 0, FF_INSTANCE | FF_KEEP_CF};
    CStringField partnershipId{this, "partnershipId", nullptr, "Partnership account number", 0, FF_KEEP_CF};
    CIntField kind1{this, "kind1", nullptr, "Section 1 kind", 0, FF_INPUT};
    CIntField kind2{this, "kind2", nullptr, "Section 2 kind", 0, FF_INPUT};
    CIntField kind3{this, "kind3", nullptr, "Section 3 kind", 0, FF_INPUT};
    CIntField kind4{this, "kind4", nullptr, "Section 4 kind", 0, FF_INPUT};
    CFloatField gross1{this, "gross1", nullptr, "Section 1 gross income", 0, FF_INPUT};
    CFloatField gross2{this, "gross2", nullptr, "Section 2 gross income", 0, FF_INPUT};
    CFloatField gross3{this, "gross3", nullptr, "Section 3 gross income", 0, FF_INPUT};
    CFloatField gross4{this, "gross4", nullptr, "Section 4 gross income", 0, FF_INPUT};
    CFloatField net1{this, "net1", nullptr, "Section 1 net income", 0, FF_INPUT};
    CFloatField net2{this, "net2", nullptr, "Section 2 net income", 0, FF_INPUT};
    CFloatField net3{this, "net3", nullptr, "Section 3 net income", 0, FF_INPUT};
    CFloatField net4{this, "net4", nullptr, "Section 4 net income", 0, FF_INPUT};
    CFloatField support1{this, "support1", nullptr, "Section 1 supporting amount", 0, FF_INPUT};
    CFloatField support2{this, "support2", nullptr, "Section 2 supporting amount", 0, FF_INPUT};
    CFloatField support3{this, "support3", nullptr, "Section 3 supporting amount", 0, FF_INPUT};
    CFloatField support4{this, "support4", nullptr, "Section 4 supporting amount", 0, FF_INPUT};
    CFloatField rentalGross{this, "rentalGross", nullptr, "Rental gross", 0, FF_CALC};
    CFloatField rentalNet{this, "rentalNet", nullptr, "Rental net", 0, FF_CALC};
    CFloatField businessGross{this, "businessGross", nullptr, "Business gross", 0, FF_CALC};
    CFloatField businessNet{this, "businessNet", nullptr, "Business net", 0, FF_CALC};
    CFloatField professionalGross{this, "professionalGross", nullptr, "Professional gross", 0, FF_CALC};
    CFloatField professionalNet{this, "professionalNet", nullptr, "Professional net", 0, FF_CALC};
    CFloatField commissionGross{this, "commissionGross", nullptr, "Commission gross", 0, FF_CALC};
    CFloatField commissionNet{this, "commissionNet", nullptr, "Commission net", 0, FF_CALC};
    CFloatField farmingGross{this, "farmingGross", nullptr, "Farming gross", 0, FF_CALC};
    CFloatField farmingNet{this, "farmingNet", nullptr, "Farming net", 0, FF_CALC};
    CFloatField fishingGross{this, "fishingGross", nullptr, "Fishing gross", 0, FF_CALC};
    CFloatField fishingNet{this, "fishingNet", nullptr, "Fishing net", 0, FF_CALC};

    void Calculate01();
    int HaveRentalIncome() const;
    int HaveBusinessIncome() const;
    int HaveProfessionalIncome() const;
    int HaveFarmIncome() const;
    int HaveCommissionIncome() const;
    int HaveFishIncome() const;
    double GetTotalNonLossNetIncome() const;
    // Kind of section index (0 to 3); -1 when the section is unused.
    int sectionKind(int index) const;
    double sectionGross(int index) const;
    double sectionNet(int index) const;
    bool IsThisSFD(int index) const;
    int GetCountOfSFDForms(bool forBarcode) const;
    int GetCountOfBarcodeSFDForms() const;
    // NETFILE records (gross revenue and net income) of one financial-data
    // part (index 0 to 3; -1 for another part) or of one activity (1 to 4).
    int ConvertToNetfile(unsigned char mode, int index, NetfileGenObjParamStru &param);
    using CTaxData_Form::WriteFreeData;
    int WriteFreeData(unsigned char mode, int activity, NetfileGenObjParamStru &param);
    int calculateForm() override;

private:
    void writePartRecords(int index, NetfileGenObjParamStru &param) const;
};
