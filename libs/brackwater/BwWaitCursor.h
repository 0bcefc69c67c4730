#pragma once
// The wait cursor for a stretch of work: set when the guard is made, taken
// back on every way out of its scope, an early return or an exception
// included.  Guards nest as the application's override cursors do.  Off the
// GUI thread a guard does nothing.

class BwWaitCursor
{
public:
    BwWaitCursor();
    ~BwWaitCursor();
    // Takes the cursor back before the scope ends (before a box is shown);
    // later calls and the end of the scope then do nothing.
    void release();

    BwWaitCursor(const BwWaitCursor &) = delete;
    BwWaitCursor &operator=(const BwWaitCursor &) = delete;

private:
    bool m_on = true;
};
