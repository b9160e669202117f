#pragma once

#include <QStringList>
#include <QTextStream>

namespace tavora::tool {

// "tavora-data pak list|extract|pack ...": looks into, unpacks and builds the
// PAK archives that hold skins (*.skn) and piece sets (*.puz).
int runPak(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace tavora::tool
