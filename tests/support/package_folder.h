#pragma once

#include <QDir>
#include <QString>

#include "data/package_file.h"

namespace tavora {

// Lays a package file into programFolder/Zestawy/, as the program expects
// beside it, and answers its path.
inline QString putPackage(const QString& programFolder, const QString& fileName,
                          const StoredPackage& package) {
    QDir(programFolder).mkpath(QStringLiteral("Zestawy"));
    const QString path = programFolder + QStringLiteral("/Zestawy/") + fileName;
    writePackage(path, package);
    return path;
}

// A small package of one board with two pieces.
inline StoredPackage smallPackage(const QString& name = QStringLiteral("Próbny")) {
    StoredPackage package;
    package.name = name;
    package.author = QStringLiteral("Test");
    StoredBoard board;
    board.name = QStringLiteral("Jedyna");
    board.rows = {QStringLiteral("aabkkkkkkk"), QStringLiteral("abbkkkkkkk"),
                  QStringLiteral("kkkkkkkkkk"), QStringLiteral("kkkkkkkkkk"),
                  QStringLiteral("kkkkkkkkkk"), QStringLiteral("kkkkkkkkkk"),
                  QStringLiteral("kkkkkkkkkk"), QStringLiteral("kkkkkkkkkk"),
                  QStringLiteral("kkkkkkkkkk"), QStringLiteral("kkkkkkkkkk")};
    package.boards.push_back(board);
    return package;
}

}  // namespace tavora
