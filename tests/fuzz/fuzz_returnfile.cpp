// libFuzzer target: any bytes handed to the return-file reader.  The reader
// must neither crash, hang, leak nor allocate without bound, whatever it gets.
#include <cstdint>
#include <cstdlib>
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
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    FamilyTaxData family(0);
    readReturnFile(family, 2, &buffer);
    return 0;
}
