// libFuzzer target: any bytes handed to the return-file reader.  The reader
// must neither crash, hang, leak nor allocate without bound, whatever it gets,
// and what it reads must write and read back unchanged.  What one input
// allocates at its peak must stay within a fixed multiple of its size.
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sanitizer/allocator_interface.h>
#include <QApplication>
#include <QBuffer>

#include "BwMessageHook.h"
#include "FamilyTaxData.h"
#include "ReturnFile.h"

namespace {
// Boxes are dropped and the password question is cancelled, silently.
class SilentHook : public CMessageHook
{
public:
    void information(QWidget *, const QString &, const QString &) override {}
    void warning(QWidget *, const QString &, const QString &) override {}
    BwAnswer question(QWidget *, const QString &, const QString &, BwButtons, BwButton) override
    {
        return BwAnswer::No;
    }
    bool input(QWidget *, const QString &, const QString &, QString &, BwEchoMode) override { return false; }
    void linkBox(QWidget *, const QString &, const QString &, const QString &) override {}
};

// The heap this input holds, counted through the sanitizer's allocation
// hooks (sizes as requested, without the sanitizer's own margins), and the
// most it held since the input began.
std::atomic<long long> g_held{0};
std::atomic<long long> g_peak{0};

void countMalloc(const volatile void *, size_t size)
{
    const long long now =
        g_held.fetch_add(static_cast<long long>(size), std::memory_order_relaxed) + static_cast<long long>(size);
    long long peak = g_peak.load(std::memory_order_relaxed);
    while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

void countFree(const volatile void *p)
{
    g_held.fetch_sub(static_cast<long long>(__sanitizer_get_allocated_size(p)), std::memory_order_relaxed);
}

// The bound on one input's peak: the families every read makes whatever the
// file (mandatory forms and provincial data, about 4 MB for the round trip),
// and a fixed multiple of the input's bytes for what the file holds.  The
// costliest bytes are minimal object records: about 30 bytes whose object
// costs up to some 12 KB, twice over in the round trip (about 720 bytes a
// byte at the peak); a table costs under a tenth of that per byte.
constexpr long long kFixedBytes = 8LL << 20;
constexpr long long kBytesPerInputByte = 1024;
} // namespace

// Everything that lives for the whole run is made before the first input, so
// the leak check of each input does not count it.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_returnfile";
    static char *argv[] = {name, nullptr};
    // Never destroyed: Qt's platform teardown leaves blocks behind that the
    // leak check at exit would report.
    static QApplication *app = new QApplication(argc, argv);
    Q_UNUSED(app)
    static SilentHook hook;
    setMessageHook(&hook);
    // The reader writes debug lines on some damaged files.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    __sanitizer_install_malloc_and_free_hooks(countMalloc, countFree);
    return 0;
}

namespace {
int readFrom(FamilyTaxData &family, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return readReturnFile(family, 2, &buffer);
}

QByteArray writtenBytes(FamilyTaxData &family, int &result)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    result = writeReturnFile(family, 2, &buffer);
    return bytes;
}

[[noreturn]] void failed(const char *what)
{
    std::fprintf(stderr, "return-file round trip: %s\n", what);
    std::abort();
}

// One input read, and when it reads, written, read again and written again.
void checkedInput(const QByteArray &bytes)
{
    FamilyTaxData family(0);
    if (readFrom(family, bytes) != RETFILE_OK)
        return;
    // What was read is written, read again and written again: the second
    // read must succeed and the two writes must be the same bytes, so the
    // reader and the writer agree on everything a file can hold.
    int result = 0;
    const QByteArray first = writtenBytes(family, result);
    if (result != RETFILE_OK)
        failed("a family that was read cannot be written");
    FamilyTaxData again(0);
    if (readFrom(again, first) != RETFILE_OK)
        failed("what was written does not read back");
    const QByteArray second = writtenBytes(again, result);
    if (result != RETFILE_OK || second != first)
        failed("the family read back writes other bytes");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const long long before = g_held.load(std::memory_order_relaxed);
    g_peak.store(before, std::memory_order_relaxed);
    checkedInput(QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)));
    const long long used = g_peak.load(std::memory_order_relaxed) - before;
    if (std::getenv("WF_FUZZ_PRINT_PEAK"))
        std::fprintf(stderr, "peak %lld bytes for %zu input bytes\n", used, size);
    if (used > kFixedBytes + kBytesPerInputByte * static_cast<long long>(size)) {
        std::fprintf(stderr, "return file of %zu bytes: %lld bytes at the peak, above the bound\n", size, used);
        std::abort();
    }
    return 0;
}
