#pragma once
// The Canada Workers Benefit tests of the review: whether a return lies
// within the benefit's income limits, and whether the family review should
// suggest Schedule 6.
class FamilyTaxData;
class IndividualTaxData;

// The T1's disability-amount-claimed choice; false without a T1.
bool claimsDisabilityAmount(IndividualTaxData &person);
// The single-return test against the limits table, and the per-person test
// with fixed limits.
bool withinCwbIncomeLimits(IndividualTaxData &person);
bool withinCwbPhaseOutLimits(IndividualTaxData &person);
// Working income and adjusted net income of the tests.
double cwbWorkingIncome(IndividualTaxData &person);
double cwbAdjustedNetIncome(IndividualTaxData &person);
// The Schedule 6 hint of the family review.
bool shouldSuggestSchedule6(FamilyTaxData &family);
