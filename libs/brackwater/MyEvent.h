#pragma once
// Events the form pages post to the return view that shows them.
#include <QEvent>

class MyEvent : public QEvent
{
public:
    // Event types the return view answers.
    enum : int {
        ReloadPages = 1013,
        GoToForm = 1235,
        PreparerInfo = 5000,
        MailingAddressToSpouse = 5001,
        PrintT183 = 1831,
        QueryT183Signature = 1832,
        PrintRC71 = 1871,
        QueryRC71Signature = 1872,
        T1AddressToT2125 = 1873,
    };
    explicit MyEvent(int type);
    ~MyEvent() override;
};

// "Go to form": carries the code of the form the page points to.
class EventForwardEdit : public MyEvent
{
public:
    explicit EventForwardEdit(int formCode);
    ~EventForwardEdit() override;
    int formCode() const { return m_formCode; }

private:
    int m_formCode;
};
