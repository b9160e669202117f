#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

// The readers of package, list and configuration files take a path: each
// input is written to a file of a folder of this process's own, in memory
// where the system offers it (/dev/shm), removed when the process ends.
namespace tavora::fuzz {

inline QString fuzzFolder() {
    static const QTemporaryDir folder((QDir(QStringLiteral("/dev/shm")).exists()
                                           ? QStringLiteral("/dev/shm")
                                           : QDir::tempPath()) +
                                      QStringLiteral("/tavora-fuzz-XXXXXX"));
    return folder.path();
}

// A path in the folder; `name` tells the files of one input apart.
inline QString fuzzPath(const char* name) {
    return fuzzFolder() + u'/' + QString::fromLatin1(name);
}

// Writes the bytes to the file `name` of the folder and answers its path.
inline QString fuzzInputFile(QByteArrayView bytes, const char* name = "input") {
    const QString path = fuzzPath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes.data(), bytes.size());
    }
    return path;
}

inline QString fuzzInputFile(const uint8_t* data, size_t size, const char* name = "input") {
    return fuzzInputFile(
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), name);
}

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace tavora::fuzz
