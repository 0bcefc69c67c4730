#pragma once
// The review confirmations of a return and of a family, and the texts and
// links they share with the code that shows or tests them.
class FamilyTaxData;
class IndividualTaxData;
class QWidget;

// The review confirmations of the person's return, each a Yes/No box over
// parent (the main window when null); false at the first No or without a T1.
// Mode bit 1: the NETFILE wording; bit 0: no access-code question.  amended
// is not used.
bool reviewReturn(IndividualTaxData &person, int mode, bool amended, QWidget *parent = nullptr);
// The family's review questions, then the review of the person shown, each
// a Yes/No box over parent (the main window when null); false at the first No.
bool reviewFamily(FamilyTaxData &family, int mode, bool amended, QWidget *parent = nullptr);

// Title of every review box.
inline constexpr const char kReviewTitle[] = "Wrenfold Warning Message";

// The agency's My Account sign-in page of the e-mail confirmation: one
// address and its link text (the page's title), kept together so the link
// never names another page than it opens.
struct ReviewLink
{
    const char *address;
    const char *text;
};
// The agency's public web site: every link to its pages starts with it.
#define WF_AGENCY_WEB_SITE "https://www.canada.ca"
inline constexpr const char kAgencyWebSite[] = WF_AGENCY_WEB_SITE;
inline constexpr ReviewLink kMyAccountLink{WF_AGENCY_WEB_SITE
                                           "/en/revenue-agency/services/e-services/digital-services-individuals/"
                                           "account-individuals.html",
                                           "My Account for Individuals"};
