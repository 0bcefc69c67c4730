#pragma once
// The fixed-width items of a paper-return barcode header, the byte block the
// barcode text is collected in, and the small text rules of the barcodes.
//
// Widths are bytes of UTF-8 text: an accented letter takes two, and a value
// is cut only between characters (the rest filled with blanks), so a header
// is always the same length whatever its names hold.
#include <QByteArray>
#include <QDate>
#include <vector>

#include "CString.h"
#include "MyDataStream.h"

class CMemoryBlock
{
public:
    CMemoryBlock() = default;

    // Empties the block.
    void Init() { m_data.clear(); }
    void Append(const char *text);
    void Append(const char *bytes, int length);
    const QByteArray &data() const { return m_data; }
    int size() const { return m_data.size(); }
    // Writes the block as one length-prefixed record, so that the barcodes
    // written one after the other can be read back apart.
    void WriteToT1BarcodeArchive(MyDataStream &out) const;
    // Reads one record written by WriteToT1BarcodeArchive; false at the end
    // of the stream or on a damaged record.
    static bool ReadFromT1BarcodeArchive(MyDataStream &in, QByteArray &text);

private:
    QByteArray m_data;
};

class FixedBarcodeItem;

// The items of one header in the order they were constructed.
class List_FixedBarcodeItem
{
public:
    List_FixedBarcodeItem() = default;
    virtual ~List_FixedBarcodeItem() = default;
    List_FixedBarcodeItem(const List_FixedBarcodeItem &) = delete;
    List_FixedBarcodeItem &operator=(const List_FixedBarcodeItem &) = delete;

    void Register(FixedBarcodeItem *item) { m_items.push_back(item); }
    // Every item, each exactly its width, nothing between them.
    void OutputToMemoryBlock(CMemoryBlock &block) const;
    int TotalWidth() const;
    int Count() const { return static_cast<int>(m_items.size()); }

private:
    std::vector<FixedBarcodeItem *> m_items;
};

class FixedBarcodeItem
{
public:
    // Registers itself in list; without a default the item holds blanks.
    FixedBarcodeItem(List_FixedBarcodeItem *list, int width, const char *defaultText = nullptr);
    FixedBarcodeItem(const FixedBarcodeItem &) = delete;
    FixedBarcodeItem &operator=(const FixedBarcodeItem &) = delete;

    // The text from the left, blanks after it.
    void SetValue(const CString &text) { SetValueRightPadding(text, ' '); }
    // Padded on the left with pad (a longer text keeps its first bytes).
    void SetValueLeftPadding(const CString &text, char pad);
    // Padded on the right with pad.
    void SetValueRightPadding(const CString &text, char pad);
    void SetAllCharsTo(char c);

    int Width() const { return m_width; }
    // Always exactly Width() bytes.
    const QByteArray &Value() const { return m_value; }

private:
    int m_width;
    QByteArray m_value;
};

// The UTF-8 bytes of text, at most maxBytes of them, never ending inside a
// character.
QByteArray utf8CutToBytes(const CString &text, int maxBytes);

// The whole part of v, cut toward zero after moving it 1e-6 away from zero:
// 19.99 * 100 is 1998.9999999999998 in doubles and must give 1999.
long cutTowardZero(double v);

// Date texts of the barcodes: form 7 is the month and day "MMdd".  Another
// form or a date that is not valid gives an empty text.
void FormatQDate(CString &out, const QDate &date, int form);
