#include "CReservedArea.h"

namespace {
constexpr quint32 kMagic = 0x52534131; // "RSA1"
}

void CReservedArea::setString(int slot, const CString &text)
{
    if (slot < 0 || slot > kMaxSlot)
        return;
    if (text.isEmpty())
        m_slots.remove(slot);
    else
        m_slots.insert(slot, text);
}

CString CReservedArea::getString(int slot) const
{
    return CString(m_slots.value(slot));
}

bool CReservedArea::writeToArchive(MyDataStream &ar) const
{
    ar << kMagic << quint32(m_slots.size());
    for (auto it = m_slots.constBegin(); it != m_slots.constEnd(); ++it)
        ar << qint32(it.key()) << it.value();
    return ar.ok();
}

bool CReservedArea::readFromArchive(MyDataStream &ar)
{
    m_slots.clear();
    quint32 magic = 0, count = 0;
    ar >> magic >> count;
    if (!ar.ok() || magic != kMagic || count > quint32(kMaxSlot + 1)) {
        if (ar.ok())
            ar.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    QMap<int, QString> readSlots;
    for (quint32 i = 0; i < count; ++i) {
        qint32 slot = 0;
        QString text;
        ar >> slot >> text;
        if (!ar.ok() || slot < 0 || slot > kMaxSlot) {
            if (ar.ok())
                ar.setStatus(QDataStream::ReadCorruptData);
            return false;
        }
        if (!text.isEmpty())
            readSlots.insert(slot, text);
    }
    m_slots = readSlots;
    return true;
}
