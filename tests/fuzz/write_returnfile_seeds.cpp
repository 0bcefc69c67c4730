// Writes the damaged return files of the damage tests, and the well-formed
// files holding tables, into a folder as seeds of the return-file reader's
// fuzz target, each named by the SHA-1 of its
// bytes as libFuzzer names its inputs: tests/fuzz/seeds holds what it wrote.
// Built with the tests so that it keeps compiling; run by hand:
//
//   build-asan/bin/write_returnfile_seeds tests/fuzz/seeds
#include <cstdio>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include "DamagedReturnFiles.h"
#include "Edition.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_editionCode = fixture::kEdition;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        std::fprintf(stderr, "%s: no folder %s\n", argv[0], argv[1]);
        return 1;
    }
    int written = 0;
    for (const auto &c : fixture::damagedFiles() + fixture::tableFiles()) {
        const QString name = QString::fromLatin1(QCryptographicHash::hash(c.second, QCryptographicHash::Sha1).toHex());
        QFile out(folder.filePath(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(c.second) != c.second.size()) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(out.fileName()));
            return 1;
        }
        ++written;
    }
    std::printf("%d seeds written to %s\n", written, argv[1]);
    return 0;
}
