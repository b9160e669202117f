// tavora-boardgen: writes the text sources of the shipped packages and their
// list (packages.txt) into a folder. The boards are made by construction: an
// outline is cut into connected pieces, so every board is solvable. The
// seeds are fixed, so the same program always writes the same files.
//
//   tavora-boardgen DIR

#include <QByteArray>
#include <QDir>
#include <QSaveFile>
#include <cstdio>

#include "tools/boardgen/package_plans.h"
#include "tools/boardgen/package_sources.h"

int main(int argc, char** argv) {
    using namespace tavora::boardgen;
    if (argc != 2) {
        std::fputs("usage: tavora-boardgen DIR\n", stderr);
        return 2;
    }
    const Sources sources = generateSources(shippedPackages());
    if (!sources.error.empty()) {
        std::fprintf(stderr, "tavora-boardgen: %s\n", sources.error.c_str());
        return 1;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "tavora-boardgen: cannot create %s\n", argv[1]);
        return 1;
    }
    for (const SourceFile& source : sources.files) {
        const QString path = dir.filePath(QString::fromStdString(source.name));
        const QByteArray bytes = QByteArray::fromStdString(source.text);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.commit()) {
            std::fprintf(stderr, "tavora-boardgen: cannot write %s: %s\n", qPrintable(path),
                         qPrintable(file.errorString()));
            return 1;
        }
    }
    return 0;
}
