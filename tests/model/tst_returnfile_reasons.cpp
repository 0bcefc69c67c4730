// Why a return file was refused: the reader's result codes stay as they are,
// and the reason it found is given for the log, so that a text file, a
// picture, an empty, a cut and a damaged return can be told apart.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstring>

#include "DamagedReturnFiles.h"
#include "MessageRecorder.h"
#include "ReturnFile.h"

using namespace fixture;

class TestReturnFileReasons : public QObject
{
    Q_OBJECT
private slots:
    void reasons_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("boxes");

        std::unique_ptr<FamilyTaxData> family = coupledFamily();
        const QByteArray good = writeBytes(*family);
        // Self's records in the file: the T1-KS first, then the other forms,
        // the slip and the note; the fourth "WFOB" begins the fourth record.
        const QByteArray magic("WFOB");
        int at = -1;
        for (int n = 0; n < 4; ++n)
            at = good.indexOf(magic, at + 1);
        QByteArray flipped = good;
        flipped[at + 1] = char(flipped[at + 1] ^ 0x01);

        // "Dear" is 0x44656172: its upper sixteen bits are not 1.  The
        // person block's box and the family's damaged-file box follow.
        QTest::newRow("text file") << QByteArray("Dear support,\nmy return is attached.\n") << int(RETFILE_DAMAGED)
                                   << "not a return file" << 2;
        QTest::newRow("picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << int(RETFILE_DAMAGED)
                                 << "not a return file" << 2;
        // Nothing to read: no version box, the family's damaged-file box.
        QTest::newRow("empty") << QByteArray() << int(RETFILE_DAMAGED) << "the file is empty" << 1;
        QTest::newRow("half") << good.left(good.size() / 2) << int(RETFILE_DAMAGED) << "the file ends before its data"
                              << 0;
        QTest::newRow("byte flipped") << flipped << int(RETFILE_DAMAGED) << "record 4 is damaged" << 0;
        QByteArray later = good;
        later[3] = char(0xff); // version 0x000102ff = 66303, above 66098
        QTest::newRow("later version") << later << int(RETFILE_DAMAGED)
                                       << "the file was made by a later version of the program" << 2;
    }
    void reasons()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, result);
        QFETCH(QString, reason);
        QFETCH(int, boxes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ann.r24"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();

        MessageRecorder rec;
        FamilyTaxData family(0);
        QString why = QStringLiteral("unset");
        QCOMPARE(loadReturnFile(family, path, true, {}, &why), result);
        QCOMPARE(why, reason);
        QCOMPARE(rec.count(), boxes);
        QCOMPARE(refusedReturnFileLogLine(path, result, why),
                 QStringLiteral("Return file %1 was not opened (result %2): %3").arg(path).arg(result).arg(reason));
    }

    void readAndMissingFiles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ann.r24"));
        std::unique_ptr<FamilyTaxData> family = coupledFamily();
        QCOMPARE(saveReturnFile(*family, kEdition, path), 0);
        FamilyTaxData read(0);
        QString why = QStringLiteral("unset");
        QCOMPARE(loadReturnFile(read, path, true, {}, &why), 0);
        QVERIFY(why.isEmpty());
        int result = 0;
        QVERIFY(!openReturnFile(dir.filePath(QStringLiteral("none.r24")), result, true, {}, &why));
        QCOMPARE(result, int(RETFILE_CANNOT_OPEN));
        QCOMPARE(why, QStringLiteral("the file does not exist"));
    }

    // A folder that is a plain file: the system's reason comes back.
    void saveFailureGivesTheSystemsReason()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        std::unique_ptr<FamilyTaxData> family = coupledFamily();
        QString why;
        QVERIFY(saveReturnFile(*family, kEdition, dir.filePath(QStringLiteral("blocker/ann.r24")), &why) != 0);
        QVERIFY2(why.contains(QString::fromLocal8Bit(std::strerror(ENOTDIR)), Qt::CaseInsensitive), qPrintable(why));
        QCOMPARE(saveReturnFile(*family, kEdition, dir.filePath(QStringLiteral("ann.r24")), &why), 0);
        QVERIFY(why.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestReturnFileReasons)
#include "tst_returnfile_reasons.moc"
