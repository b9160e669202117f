#pragma once

#include <QString>

namespace tavora {

// The folder that holds Zestawy/, Skins/, Puzzles/ and Pomoc/, with a
// trailing '/': the executable's own folder when it holds Zestawy/ (a build
// tree or a portable copy), else ../share/tavora beside it (installed).
QString findProgramFolder(const QString& executableFolder);

}  // namespace tavora
