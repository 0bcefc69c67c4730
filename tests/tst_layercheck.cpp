// The layer rules themselves.  The check (tests/check-layers.sh) run on a
// scratch tree: each of its checks fires on a source that breaks its rule, a
// clean one passes, and a source the compile database does not know cannot
// pass unchecked.  And the include paths: a one-line source compiled as a
// test folder's tests are sees the headers of that folder's layer and those
// below, never one above.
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

// The build's entry for the first source whose path holds part, a test's
// only when part names tests/: the compiler, the include folders and the
// flags a scratch source compiles with.
QJsonObject entryFor(const QString &part)
{
    const bool test = part.contains("/tests/");
    QFile f(QString::fromUtf8(kDatabase));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QJsonArray entries = QJsonDocument::fromJson(f.readAll()).array();
    for (const QJsonValue &v : entries) {
        const QJsonObject e = v.toObject();
        const QString file = e.value("file").toString();
        if (file.contains(part) && file.contains("/tests/") == test)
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
        QTest::addColumn<QString>("source");     // in the scratch tree
        QTest::addColumn<QByteArray>("text");    // the source's own text
        QTest::addColumn<QByteArray>("middle");  // what other/Middle.h includes
        QTest::addColumn<QString>("compiledAs"); // whose compile command, empty: none
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QStringList>("report"); // lines the failure report holds

        const QByteArray viaMiddle = "#include \"Middle.h\"\nint scratchValue() { return 1; }\n";
        const QString modelSource = "/model/";
        const QString modelTest = "/tests/model/tst_";
        QTest::newRow("widget two headers away")
            << "model/Scratch.cpp" << viaMiddle << QByteArray("#include \"Bad.h\"\n") << modelSource << false
            << QStringList{"Widget header seen by ", "model/Scratch.cpp", "    -> ",
                           "/other/Middle.h",        "/other/Bad.h",      "/QtWidgets/QWidget"};
        QTest::newRow("message boxes one header away")
            << "validation/Scratch.cpp" << viaMiddle << QByteArray("#include \"BwMessages.h\"\n") << modelSource
            << false << QStringList{"validation/Scratch.cpp", "/other/Middle.h", "/BwMessages.h"};
        QTest::newRow("form header not generated yet")
            << "model/Scratch.cpp" << viaMiddle << QByteArray("#include \"ui_Scratch.h\"\n") << modelSource << false
            << QStringList{"model/Scratch.cpp", "ui_Scratch.h"};
        QTest::newRow("core and gui only")
            << "model/Scratch.cpp" << viaMiddle
            << QByteArray("#include <QImage>\n#include <QString>\n#include \"CString.h\"\n") << modelSource << true
            << QStringList{"layer includes: ok"};
        QTest::newRow("source the database does not know")
            << "model/Scratch.cpp" << viaMiddle << QByteArray("#include <QString>\n") << QString() << false
            << QStringList{"model/Scratch.cpp is not in "};
        QTest::newRow("widget header in a model source")
            << "model/Scratch.cpp" << QByteArray("#include <QComboBox>\n") << QByteArray() << modelSource << false
            << QStringList{"Widget header in model/", "model/Scratch.cpp:1:#include <QComboBox>"};
        QTest::newRow("widget two headers away from the e-signature client")
            << "esign/Scratch.cpp" << viaMiddle << QByteArray("#include \"Bad.h\"\n") << modelSource << false
            << QStringList{"Widget header seen by ", "esign/Scratch.cpp", "/other/Bad.h"};
        QTest::newRow("widget header in a filing document")
            << "filing/documents/Scratch.cpp" << QByteArray("#include <QDialog>\n") << QByteArray() << modelSource
            << false
            << QStringList{"Widget header in filing/documents/", "filing/documents/Scratch.cpp:1:#include <QDialog>"};
        QTest::newRow("widget header in a model test")
            << "tests/model/tst_scratch.cpp" << QByteArray("#include <QtTest>\n#include <QComboBox>\n") << QByteArray()
            << modelTest << false
            << QStringList{"Widget header in tests/model/", "tests/model/tst_scratch.cpp:2:#include <QComboBox>"};
        QTest::newRow("widget two headers away from a validation test")
            << "tests/validation/tst_scratch.cpp" << viaMiddle << QByteArray("#include \"Bad.h\"\n") << modelTest
            << false << QStringList{"Widget header seen by ", "tests/validation/tst_scratch.cpp", "/other/Bad.h"};
        // Qt's test header brings its widget helpers in only because the
        // widgets library is linked; that is not the test's include.
        QTest::newRow("model test with the test library only")
            << "tests/model/tst_scratch.cpp" << QByteArray("#include <QtTest>\n#include \"MessageRecorder.h\"\n")
            << QByteArray() << modelTest << true << QStringList{"layer includes: ok"};
        QTest::newRow("relative include out of its folder")
            << "workspace/Scratch.cpp" << QByteArray("#include \"../model/Scratch.h\"\n") << QByteArray() << QString()
            << false
            << QStringList{"Relative include climbing out of its folder:",
                           "workspace/Scratch.cpp:1:#include \"../model/Scratch.h\""};
        QTest::newRow("start-up header below the start-up")
            << "app/Scratch.cpp" << QByteArray("#include \"startup/ProgramStart.h\"\n") << QByteArray() << QString()
            << false << QStringList{"app/ includes a start-up header:", "app/Scratch.cpp:1:"};
    }

    void scratchSource()
    {
        QFETCH(QString, source);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, middle);
        QFETCH(QString, compiledAs);
        QFETCH(bool, passes);
        QFETCH(QStringList, report);

        // An entry for a source outside the scratch tree keeps the database
        // from being empty.
        const QJsonObject real = entryFor("/model/");
        QVERIFY2(!real.isEmpty(), kDatabase);
        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        const QString root = tree.path();
        const QString scratch = root + "/" + source;
        QVERIFY(writeFile(scratch, text));
        QVERIFY(writeFile(root + "/other/Middle.h", "#pragma once\n" + middle));
        QVERIFY(writeFile(root + "/other/Bad.h", "#pragma once\n#include <QWidget>\n"));
        QJsonArray entries;
        if (!compiledAs.isEmpty()) {
            const QJsonObject like = entryFor(compiledAs);
            QVERIFY2(!like.isEmpty(), qPrintable(compiledAs));
            QString command = like.value("command").toString();
            command.replace(like.value("file").toString(), scratch);
            command += " -I" + root + "/other";
            entries.append(
                QJsonObject{{"directory", like.value("directory")}, {"command", command}, {"file", scratch}});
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

    void includePaths_data()
    {
        QTest::addColumn<QString>("folder"); // tests/<folder>, whose compile command is used
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("compiles");

        // The first row shows that the command itself works.
        QTest::newRow("model test, model header") << "model"
                                                  << "FamilyTaxData.h" << true;
        QTest::newRow("model test, main window") << "model"
                                                 << "MainWindow.h" << false;
        QTest::newRow("model test, print bridge") << "model"
                                                  << "CPrintEnvironment.h" << false;
        QTest::newRow("model test, rules") << "model"
                                           << "ReturnRules.h" << false;
        QTest::newRow("model test, application") << "model"
                                                 << "TabWndApp.h" << false;
        QTest::newRow("model test, scripted dialogs") << "model"
                                                      << "ScriptedDialogs.h" << false;
        QTest::newRow("form test, return file") << "taxforms"
                                                << "ReturnFile.h" << false;
        QTest::newRow("library test, form base") << "brackwater"
                                                 << "CTaxData_Form.h" << false;
        QTest::newRow("workspace test, main window") << "workspace"
                                                     << "MainWindow.h" << true;
    }

    void includePaths()
    {
        QFETCH(QString, folder);
        QFETCH(QString, header);
        QFETCH(bool, compiles);

        const QJsonObject like = entryFor("/tests/" + folder + "/tst_");
        QVERIFY2(!like.isEmpty(), qPrintable(folder));
        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        const QString scratch = tree.path() + "/tst_scratch.cpp";
        QVERIFY(writeFile(scratch, "#include \"" + header.toUtf8() + "\"\n"));

        // The build's command for the scratch source, syntax only: without its
        // output and dependency files, which belong to the real test.
        const char *compile = "eval \"words=($1)\"\n"
                              "args=()\n"
                              "i=0\n"
                              "while [ $i -lt ${#words[@]} ]; do\n"
                              "  case ${words[$i]} in\n"
                              "  -o | -MF | -MT | -MQ) i=$((i + 2)) ;;\n"
                              "  -c | -MD | -MMD) i=$((i + 1)) ;;\n"
                              "  \"$2\") args+=(\"$3\"); i=$((i + 1)) ;;\n"
                              "  *) args+=(\"${words[$i]}\"); i=$((i + 1)) ;;\n"
                              "  esac\n"
                              "done\n"
                              "exec \"${args[@]}\" -fsyntax-only\n";
        QProcess cc;
        cc.setProcessChannelMode(QProcess::MergedChannels);
        cc.setWorkingDirectory(like.value("directory").toString());
        cc.start("bash", {"-c", QString::fromLatin1(compile), "compile", like.value("command").toString(),
                          like.value("file").toString(), scratch});
        QVERIFY(cc.waitForFinished(300000));
        const QString out = QString::fromUtf8(cc.readAll());
        QVERIFY2(cc.exitStatus() == QProcess::NormalExit, qPrintable(out));
        QVERIFY2((cc.exitCode() == 0) == compiles, qPrintable(out));
        // Refused for the header alone, not for anything else.
        if (!compiles)
            QVERIFY2(out.contains(header + "' file not found") || out.contains(header + ": No such file"),
                     qPrintable(out));
    }
};

QTEST_GUILESS_MAIN(TestLayerCheck)
#include "tst_layercheck.moc"
