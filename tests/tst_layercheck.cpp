// The layer check itself (tests/check-layers.sh), run on a scratch tree: a
// model/ or validation/ source that sees a widget header through a chain of
// includes outside those folders fails it, a clean one passes, and a source
// the compile database does not know cannot pass unchecked.
#include <QtTest>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {
const char *kScript = WF_TEST_DATA_DIR "/../check-layers.sh";
const char *kDatabase = WF_TEST_BUILD_DIR "/../compile_commands.json";

bool writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// The build's entry for one model source: the compiler, the Qt include
// folders and the layers' flags that the scratch source compiles with.
QJsonObject modelEntry()
{
    QFile f(QString::fromUtf8(kDatabase));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QJsonArray entries = QJsonDocument::fromJson(f.readAll()).array();
    for (const QJsonValue &v : entries) {
        const QJsonObject e = v.toObject();
        if (e.value("file").toString().contains("/model/"))
            return e;
    }
    return {};
}
} // namespace

class TestLayerCheck : public QObject
{
    Q_OBJECT

private slots:
    void scratchSource_data()
    {
        QTest::addColumn<QString>("source");    // in the scratch tree
        QTest::addColumn<QByteArray>("middle"); // what other/Middle.h includes
        QTest::addColumn<bool>("inDatabase");   // the source has a compile command
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QStringList>("report"); // lines the failure report holds

        QTest::newRow("widget two headers away")
            << "model/Scratch.cpp" << QByteArray("#include \"Bad.h\"\n") << true << false
            << QStringList{"Widget header seen by ", "model/Scratch.cpp", "    -> ",
                           "/other/Middle.h",        "/other/Bad.h",      "/QtWidgets/QWidget"};
        QTest::newRow("message boxes one header away")
            << "validation/Scratch.cpp" << QByteArray("#include \"BwMessages.h\"\n") << true << false
            << QStringList{"validation/Scratch.cpp", "/other/Middle.h", "/BwMessages.h"};
        QTest::newRow("form header not generated yet")
            << "model/Scratch.cpp" << QByteArray("#include \"ui_Scratch.h\"\n") << true << false
            << QStringList{"model/Scratch.cpp", "ui_Scratch.h"};
        QTest::newRow("core and gui only")
            << "model/Scratch.cpp" << QByteArray("#include <QImage>\n#include <QString>\n#include \"CString.h\"\n")
            << true << true << QStringList{"layer includes: ok"};
        QTest::newRow("source the database does not know")
            << "model/Scratch.cpp" << QByteArray("#include <QString>\n") << false << false
            << QStringList{"model/Scratch.cpp is not in "};
    }

    void scratchSource()
    {
        QFETCH(QString, source);
        QFETCH(QByteArray, middle);
        QFETCH(bool, inDatabase);
        QFETCH(bool, passes);
        QFETCH(QStringList, report);

        const QJsonObject real = modelEntry();
        QVERIFY2(!real.isEmpty(), kDatabase);
        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        const QString root = tree.path();
        const QString scratch = root + "/" + source;
        QVERIFY(writeFile(scratch, "#include \"Middle.h\"\nint scratchValue() { return 1; }\n"));
        QVERIFY(writeFile(root + "/other/Middle.h", "#pragma once\n" + middle));
        QVERIFY(writeFile(root + "/other/Bad.h", "#pragma once\n#include <QWidget>\n"));
        // An entry for another source keeps the database from being empty.
        QJsonArray entries;
        if (inDatabase) {
            QString command = real.value("command").toString();
            command.replace(real.value("file").toString(), scratch);
            command += " -I" + root + "/other";
            entries.append(
                QJsonObject{{"directory", real.value("directory")}, {"command", command}, {"file", scratch}});
        }
        entries.append(real);
        QVERIFY(writeFile(root + "/compile_commands.json", QJsonDocument(entries).toJson(QJsonDocument::Indented)));

        QProcess check;
        check.setProcessChannelMode(QProcess::MergedChannels);
        check.start("bash", {QString::fromUtf8(kScript), root, root + "/compile_commands.json"});
        QVERIFY(check.waitForFinished(300000));
        const QString out = QString::fromUtf8(check.readAll());
        QVERIFY2(check.exitStatus() == QProcess::NormalExit, qPrintable(out));
        QVERIFY2((check.exitCode() == 0) == passes, qPrintable(out));
        for (const QString &line : report)
            QVERIFY2(out.contains(line), qPrintable(line + " not in:\n" + out));
        if (!passes)
            QVERIFY2(!out.contains("layer includes: ok"), qPrintable(out));
    }
};

QTEST_GUILESS_MAIN(TestLayerCheck)
#include "tst_layercheck.moc"
