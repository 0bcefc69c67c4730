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
inline constexpr ReviewLink kMyAccountLink{
    "https://www.canada.ca/en/revenue-agency/services/e-services/digital-services-individuals/"
    "account-individuals.html",
    "My Account for Individuals"};
