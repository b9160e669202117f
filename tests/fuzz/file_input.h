#pragma once

#include <unistd.h>
#include <QFile>
#include <QString>
#include <cstddef>
#include <cstdint>

// The readers of package and configuration files take a path: the fuzz
// input is written to one file per process, rewritten for each input.
inline QString fuzzInputFile(const uint8_t* data, size_t size) {
    static const QString path =
        QStringLiteral("/tmp/tavora-fuzz-%1.input").arg(static_cast<qint64>(getpid()));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    return path;
}
