#pragma once
// Texts and links shared by the review confirmations and the code that
// shows or tests them.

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
