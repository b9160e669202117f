#pragma once

#include <QString>
#include <QStringList>

namespace tavora {

// The bare names of the regular files in `folder` that match `mask` (a
// wildcard such as "*.dat" or "*.skn"), matched without regard to letter
// case as the game's folders always were: "A.DAT" matches "*.dat". Hidden
// files count; folders (also one named "x.skn"), pipes, devices and broken
// links do not. A missing or unreadable folder gives an empty list.
//
// The names are sorted without regard to case (ties by code point), so the
// package, skin and piece-set lists, and which of two equally named skins
// wins, do not depend on the order a file system happens to keep.
QStringList listFiles(const QString& folder, const QString& mask);

}  // namespace tavora
