#include "RefundSetoffProgramTable.h"

#include <map>
#include <mutex>
#include <vector>
#include <QTextCodec>

#include "BwUtils.h"
#include "CString.h"

// Q_INIT_RESOURCE cannot stand inside a namespace.
static void bindTddResources()
{
    Q_INIT_RESOURCE(tdd);
}

void initTddResources()
{
    static std::once_flag once;
    std::call_once(once, bindTddResources);
}

namespace {

const char *const kTablePath = ":/tdd/tdd/cde-elements-22b.csv";

struct RefundSetoffProgramTable
{
    std::map<std::string, CString> programs; // byte-wise key order
    std::once_flag loaded;
    int loadCount = 0;
};

RefundSetoffProgramTable &table()
{
    static RefundSetoffProgramTable t;
    return t;
}

// The code as the agency's file pads it: trailing blanks and code-page-850
// non-breaking spaces (0xFF) after the letters, and a line break before the
// code in a quoted cell.  None of them is part of the code.
std::string trimmedCode(const std::string &raw)
{
    size_t begin = 0;
    while (begin < raw.size() && (raw[begin] == '\r' || raw[begin] == '\n'))
        ++begin;
    size_t end = raw.size();
    while (end > begin && (raw[end - 1] == ' ' || static_cast<unsigned char>(raw[end - 1]) == 0xFF))
        --end;
    return raw.substr(begin, end - begin);
}

} // namespace

void loadRefundSetoffPrograms()
{
    initTddResources();
    RefundSetoffProgramTable &t = table();
    ++t.loadCount;
    try {
        std::string text;
        loadFileToString(QString::fromLatin1(kTablePath), text, 64, 64);
        std::vector<std::vector<std::string>> rows;
        ParseCSV(text, rows);
        if (rows.size() < 2)
            return;
        QTextCodec *cp850 = QTextCodec::codecForName("IBM 850");
        const auto decode = [cp850](const std::string &bytes) {
            const QByteArray b = QByteArray::fromStdString(bytes);
            return cp850 ? cp850->toUnicode(b) : QString::fromLatin1(b);
        };
        for (size_t i = 1; i < rows.size(); ++i) {
            const std::vector<std::string> &row = rows[i];
            if (row.size() <= 3)
                continue;
            const std::string key = decode(trimmedCode(row[1])).toStdString();
            if (t.programs.count(key))
                continue; // the first line of a code wins
            t.programs.emplace(key, CString(decode(row.back())));
        }
    } catch (...) {
        // What was read so far stays; the load is not retried.
    }
}

std::string findRefundSetoffProgram(const std::string &programCode)
{
    RefundSetoffProgramTable &t = table();
    std::call_once(t.loaded, loadRefundSetoffPrograms);
    const auto it = t.programs.find(programCode);
    return it == t.programs.end() ? std::string() : it->second.toStdString();
}

int refundSetoffLoadCount()
{
    return table().loadCount;
}
