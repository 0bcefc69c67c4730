#pragma once
// View settings stored at the end of a return file: the person shown last
// and, per spouse, the navigation-tree item selected last.
#include <QtGlobal>

class CPersonalSettings
{
public:
    CPersonalSettings() = default;
    virtual ~CPersonalSettings() = default;

    bool operator==(const CPersonalSettings &o) const
    {
        return who == o.who && selfKind == o.selfKind && spouseKind == o.spouseKind && selfKey == o.selfKey
               && spouseKey == o.spouseKey;
    }
    bool operator!=(const CPersonalSettings &o) const { return !(*this == o); }

    // The tree item selected last for a person (spouse or self): kind and key
    // as the navigation tree reports them.
    void setSelection(bool spouse, int kind, int key)
    {
        if (spouse) {
            spouseKind = kind;
            spouseKey = key;
        } else {
            selfKind = kind;
            selfKey = key;
        }
    }
    void selectionFor(bool spouse, int &kind, int &key) const
    {
        kind = spouse ? spouseKind : selfKind;
        key = spouse ? spouseKey : selfKey;
    }
    // Who was shown when the file was last written: 0 self, 1 spouse.
    int currentSelection() const { return who; }

    qint32 who = 0;      // 0 self, 1 spouse
    qint32 selfKind = 0; // tree item kind: -1 none, 0 form, 1 slip, 3 note, 99 result root
    qint32 spouseKind = 0;
    qint32 selfKey = 0; // entry id of a form or slip, note type of a note, else 0
    qint32 spouseKey = 0;
};
