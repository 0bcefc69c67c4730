#include <QtTest>
#include "CString.h"
#include "MyDataStream.h"

class TestCString : public QObject
{
    Q_OBJECT
private slots:
    void compareAndTrim()
    {
        CString s("  Abc ");
        QCOMPARE(s.TrimLeft(), CString("Abc "));
        QCOMPARE(s.TrimRight(), CString("Abc"));
        QCOMPARE(s.Compare("Abc"), 0);
        QCOMPARE(s.CompareNoCase("aBC"), 0);
        QVERIFY(s.Compare("abc") != 0);
        QCOMPARE(s.ReverseFind('c'), 2);
        QCOMPARE(s.Mid(1), CString("bc"));
        QCOMPARE(CString("Ünï").GetLength(), 3);
    }
    void eightBitConversions()
    {
        CString s(std::string("Côte"));
        QCOMPARE(s.GetLength(), 4);
        QCOMPARE(s.toStdStringUTF8(0), std::string("C\xc3\xb4te"));
        QCOMPARE(s.toStdStringUTF8(2), std::string("C\xc3\xb4"));
        QCOMPARE(CString("CAN").toStdStringLatin1(3), std::string("CAN"));
        QCOMPARE(s.toStdStringLatin1(0), std::string("C\xf4te"));
        QCOMPARE(CString(QString(QChar(0x20ac))).toStdStringLatin1(0), std::string("?"));
        CString t;
        t = QByteArray("\xc3\xa9");
        QCOMPARE(QString(t), QString(QChar(0xe9)));
        t = std::string("x");
        QCOMPARE(t.Compare("x"), 0);
        QVERIFY(t.LoadString("Fixed text"));
        QCOMPARE(QString(t), QStringLiteral("Fixed text"));
        CString m("MiXeD");
        QCOMPARE(m.MakeLower(), CString("mixed"));
        QCOMPARE(m.Left(2), CString("mi"));
        m.Empty();
        QVERIFY(m.IsEmpty());
    }
    void streamIsBigEndianAndPinned()
    {
        QByteArray bytes;
        {
            MyDataStream out(&bytes, QIODevice::WriteOnly);
            QVERIFY(out.IsStoring());
            out << quint32(0x01020304) << 1.5;
        }
        QCOMPARE(bytes.left(4), QByteArray("\x01\x02\x03\x04", 4));
        QCOMPARE(bytes.size(), 12);
        MyDataStream in(bytes);
        QVERIFY(in.IsLoading());
        quint32 v;
        double d;
        in >> v >> d;
        QCOMPARE(v, quint32(0x01020304));
        QCOMPARE(d, 1.5);
        QVERIFY(in.ok());
    }
};

QTEST_GUILESS_MAIN(TestCString)
#include "tst_cstring.moc"
