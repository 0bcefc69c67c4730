#pragma once
// The bridge to the Java report engine that turns a saved return into a PDF.
// One process-wide environment finds the VM library, starts one Java VM on
// the first print and then runs each print job by calling the engine class
// "a/b/g6" through JNI.  GUI thread only: the JNI environment belongs to the
// thread that created the VM.
//
// Results are 0 or a negative code:
//   -3/-4/-5 a JNI entry point missing, -7 default arguments refused,
//   -10 VM creation refused, -11 class path too long for the start option,
//   -21 no VM library, -101 no engine class, -102..-107 and -112, -120..-124
//   an engine method missing, -108 no engine object, -109/-111/-130 a
//   string or byte array not made, -116 the engine did not read the return,
//   -117 the engine did not write the PDF, -118 the engine failed elsewhere,
//   -119 the engine refused the form descriptions (XML folder): missing or
//   unreadable, of another version, or lacking a field the return fills;
//   it wrote nothing (lastRefusal() says why).
#include <memory>
#include <QString>

#include "CString.h"

class QLibrary;
struct JavaVM_;
struct JNIEnv_;

class CPrintEnvironment
{
public:
    // Longest class path (UTF-8 bytes) that the start option holds.
    static constexpr int kMaxClassPathBytes = 2029;

    static CPrintEnvironment &instance();

    // 0 when the VM runs (at once when it already did), else the code of
    // findJvmLibrary or startJavaVM.  Reads the folders and the class path
    // from the configuration until a start has succeeded.
    int init();
    int startJavaVM();
    // One print job; resultText receives the PDF's path when the engine
    // names one.  outputFolder is UTF-8; empty means the RetPdfPath setting.
    int runPrintJob(const QString &returnFilePath, bool otherPerson, int printMode, int category, int formId,
                    int optionFlags, const char *outputFolder, CString &resultText);
    // Forgets the library, the VM and the started flag without unloading.
    void reset();
    // Destroys the VM and unloads the library.  The program never calls it.
    void shutdown();

    bool isStarted() const { return m_started; }
    // The folder of form descriptions the jobs hand the engine.
    const CString &xmlFolder() const { return m_xmlFolder; }
    static constexpr int kNoDescriptions = -119;
    // After -119, the engine's reason as it gave it (its method "b"
    // "()Ljava/lang/String;"; empty when it has none): the kind, two
    // details and the PDF it did not write, separated by tabs.
    const QString &lastRefusal() const { return m_lastRefusal; }
    const QLibrary *library() const { return m_library.get(); }

    ~CPrintEnvironment();
    CPrintEnvironment(const CPrintEnvironment &) = delete;
    CPrintEnvironment &operator=(const CPrintEnvironment &) = delete;

private:
    CPrintEnvironment();
    struct StartArgs;
    // Made before main runs, ended after it returns.
    static CPrintEnvironment s_instance;

    std::unique_ptr<QLibrary> m_library;
    JavaVM_ *m_vm = nullptr;
    JNIEnv_ *m_env = nullptr;
    std::unique_ptr<StartArgs> m_args;
    bool m_started = false;
    CString m_classPath;
    CString m_pdfFolder;
    CString m_xmlFolder;
    QString m_lastRefusal;
};

// 0 with the VM library's path in path, or -21 (path unchanged):
// <program folder>/../jre/lib/server/libjvm.so, then the JVMPATH setting;
// only when JVMPATH is empty, $JAVA_HOME/lib/server/libjvm.so and then the
// distribution's default VM.  Each must be a file, not a folder.
int findJvmLibrary(QString &path);
