// A class path without the engine class: the VM starts but the start
// fails with -101; the next try is refused with -10, as a process can
// create only one VM.
#include <QTemporaryDir>
#include <QtTest>

#include "CPrintEnvironment.h"
#include "TabWndApp.h"

class TestJvmNoClass : public QObject
{
    Q_OBJECT

private slots:
    void missingClassThenNoSecondVm()
    {
        QTemporaryDir empty;
        CT1AppConfig &cfg = TabWndApp::instance()->config();
        cfg.JVMPATH = QStringLiteral(WF_JVM_LIBRARY);
        cfg.JAVACLASSPATH = empty.path();
        CPrintEnvironment &env = CPrintEnvironment::instance();
        QCOMPARE(env.init(), -101);
        QVERIFY(!env.isStarted());
        QCOMPARE(env.init(), -10);
        QVERIFY(!env.isStarted());
    }
};

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    TabWndApp *app = TabWndApp::create(argc, argv);
    TestJvmNoClass tc;
    const int rc = QTest::qExec(&tc, argc, argv);
    Q_UNUSED(app)
    return rc;
}
#include "jvm_noclass.moc"
