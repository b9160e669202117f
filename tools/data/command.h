#pragma once

#include <QStringList>
#include <QTextStream>

namespace tavora::tool {

// One sub-command of the data tool: "tavora-data NAME ARGS...". run() gets the
// arguments after NAME and answers the process exit status (0 success, 1 a
// failed check, 2 a file that cannot be read or a wrong call).
struct Command {
    const char* name;
    const char* summary;
    int (*run)(const QStringList& args, QTextStream& out, QTextStream& err);
};

}  // namespace tavora::tool
