// The return-file writer and reader over a device that fails after k bytes,
// for every k up to the size of a small family's file: the writer never
// reports success over a cut file, the reader never gives success for one.
#include <QBuffer>
#include <QtTest>

#include "DependantInfoStruct.h"
#include "FailDevice.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "MessageRecorder.h"
#include "PersonFixture.h"
#include "ReturnFile.h"
#include "TaxData_TaxNote.h"
#include "TaxEnums.h"

namespace {
constexpr unsigned char kEdition = 2;

// Self with a named T1, a T4 slip and a note; no spouse; the dependant block.
void fillSmallFamily(FamilyTaxData &family)
{
    TaxData_T1New *t1 =
        giveNamedT1(family.self(), QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("046454286"));
    t1->L15000 = 52000.0;
    family.self()->insertSlip(SLIP_T4, family.self()->newEntryId(), 0);
    if (NoteEntry *note = family.self()->insertNote(3))
        note->object->text = QStringLiteral("call back");
    family.dependantInfo().AllocData(DependantInfoStruct::kFamilyRecords);
}

QByteArray wholeFile(FamilyTaxData &family)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    if (writeReturnFile(family, kEdition, &buf) != RETFILE_OK)
        return QByteArray();
    return bytes;
}
} // namespace

class TestReturnFileFailDevice : public QObject
{
    Q_OBJECT
private slots:
    void writerReportsEveryCut()
    {
        MessageRecorder boxes;
        FamilyTaxData family(0);
        fillSmallFamily(family);
        const QByteArray whole = wholeFile(family);
        QVERIFY(whole.size() > 100);
        for (int k = 0; k < whole.size(); ++k) {
            FailDevice dev(k);
            QVERIFY(dev.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const int result = writeReturnFile(family, kEdition, &dev);
            QVERIFY2(result != RETFILE_OK,
                     qPrintable(QStringLiteral("cut at %1 of %2 reported as written").arg(k).arg(whole.size())));
        }
        // Room for the whole file: the same bytes as into memory.
        FailDevice dev(whole.size());
        QVERIFY(dev.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        QCOMPARE(writeReturnFile(family, kEdition, &dev), int(RETFILE_OK));
        QVERIFY(!dev.failed());
        QCOMPARE(dev.bytes(), whole);
    }

    void readerRefusesEveryCut()
    {
        MessageRecorder boxes;
        FamilyTaxData family(0);
        fillSmallFamily(family);
        const QByteArray whole = wholeFile(family);
        QVERIFY(!whole.isEmpty());
        for (int k = 0; k < whole.size(); ++k) {
            FailDevice dev(k, whole);
            QVERIFY(dev.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
            FamilyTaxData back(0);
            const int result = readReturnFile(back, kEdition, &dev);
            QVERIFY2(result != RETFILE_OK,
                     qPrintable(QStringLiteral("read failing at %1 of %2 gave success").arg(k).arg(whole.size())));
        }
        FailDevice dev(whole.size(), whole);
        QVERIFY(dev.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        FamilyTaxData back(0);
        QCOMPARE(readReturnFile(back, kEdition, &dev), int(RETFILE_OK));
        QCOMPARE(QString(back.self()->givenName()), QStringLiteral("Ann"));
        QCOMPARE(back.self()->countSlips(SLIP_T4), 1);
    }
};

QTEST_MAIN(TestReturnFileFailDevice)
#include "tst_returnfile_faildevice.moc"
