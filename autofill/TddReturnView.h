#pragma once
// What the records dialog needs of the open return's view after an Auto-Fill
// import: its navigation tree rebuilt.  The workspace implements it, so this
// folder names no workspace class.
class TddReturnView
{
public:
    virtual ~TddReturnView() = default;
    // Rebuilds (true) or retitles (false) the form and the slip branches.
    virtual void refreshTree(bool rebuildForms, bool rebuildSlips) = 0;
};
