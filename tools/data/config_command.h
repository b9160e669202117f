#pragma once

#include <QStringList>
#include <QTextStream>

namespace tavora::tool {

// "tavora-data config read|write ...": shows or writes the scrambled
// configuration file (language, skin and piece set).
int runConfig(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace tavora::tool
