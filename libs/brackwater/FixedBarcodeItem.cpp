#include "FixedBarcodeItem.h"

#include <cmath>
#include <cstring>

void CMemoryBlock::Append(const char *text)
{
    if (text)
        m_data.append(text, static_cast<int>(std::strlen(text)));
}

void CMemoryBlock::Append(const char *bytes, int length)
{
    if (bytes && length > 0)
        m_data.append(bytes, length);
}

void CMemoryBlock::WriteToT1BarcodeArchive(MyDataStream &out) const
{
    out << m_data;
}

bool CMemoryBlock::ReadFromT1BarcodeArchive(MyDataStream &in, QByteArray &text)
{
    text.clear();
    if (in.atEnd())
        return false;
    in >> text;
    return in.ok();
}

void List_FixedBarcodeItem::OutputToMemoryBlock(CMemoryBlock &block) const
{
    for (const FixedBarcodeItem *item : m_items)
        block.Append(item->Value().constData(), item->Value().size());
}

int List_FixedBarcodeItem::TotalWidth() const
{
    int total = 0;
    for (const FixedBarcodeItem *item : m_items)
        total += item->Width();
    return total;
}

FixedBarcodeItem::FixedBarcodeItem(List_FixedBarcodeItem *list, int width, const char *defaultText)
    : m_width(width > 0 ? width : 0), m_value(m_width, ' ')
{
    if (defaultText)
        SetValueRightPadding(CString(defaultText), ' ');
    if (list)
        list->Register(this);
}

QByteArray utf8CutToBytes(const CString &text, int maxBytes)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes)
        return bytes;
    int cut = maxBytes < 0 ? 0 : maxBytes;
    // Step back over continuation bytes so a character is never split.
    while (cut > 0 && (static_cast<unsigned char>(bytes.at(cut)) & 0xC0) == 0x80)
        --cut;
    bytes.truncate(cut);
    return bytes;
}

void FixedBarcodeItem::SetValueLeftPadding(const CString &text, char pad)
{
    const QByteArray bytes = utf8CutToBytes(text, m_width);
    // A cut inside a character leaves blanks at the end, not pad characters
    // on the left, so the kept text stays where a long value starts.
    if (bytes.size() < m_width && text.toUtf8().size() > m_width)
        m_value = bytes + QByteArray(m_width - bytes.size(), ' ');
    else
        m_value = QByteArray(m_width - bytes.size(), pad) + bytes;
}

void FixedBarcodeItem::SetValueRightPadding(const CString &text, char pad)
{
    const QByteArray bytes = utf8CutToBytes(text, m_width);
    const char fill = text.toUtf8().size() > m_width ? ' ' : pad;
    m_value = bytes + QByteArray(m_width - bytes.size(), fill);
}

void FixedBarcodeItem::SetAllCharsTo(char c)
{
    m_value = QByteArray(m_width, c);
}

long cutTowardZero(double v)
{
    if (!std::isfinite(v))
        return 0;
    return static_cast<long>(v < 0 ? v - 1e-6 : v + 1e-6);
}

void FormatQDate(CString &out, const QDate &date, int form)
{
    out.Empty();
    if (!date.isValid())
        return;
    if (form == 7)
        out = date.toString(QStringLiteral("MMdd"));
}
