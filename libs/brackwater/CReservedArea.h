#pragma once
// Numbered text slots kept with a person's block of the return file (slot 1
// the file password, slot 2 the return-file tag).  Slots never set read as
// empty; setting an empty text clears the slot.
#include <QMap>
#include "CString.h"
#include "MyDataStream.h"

class CReservedArea
{
public:
    // Slot numbers a block may carry; anything outside is refused.
    static constexpr int kMaxSlot = 255;

    void setString(int slot, const CString &text);
    CString getString(int slot) const;
    void clear() { m_slots.clear(); }
    bool isEmpty() const { return m_slots.isEmpty(); }

    // Block: quint32 magic, quint32 slot count, then per slot qint32 number
    // and the text.  Answers false on a stream error or a damaged block; a
    // failed read leaves the area empty and the stream marked corrupt.
    bool writeToArchive(MyDataStream &ar) const;
    bool readFromArchive(MyDataStream &ar);

    bool operator==(const CReservedArea &o) const { return m_slots == o.m_slots; }
    bool operator!=(const CReservedArea &o) const { return !(*this == o); }

private:
    QMap<int, QString> m_slots;
};
