#pragma once

#include <QStringList>
#include <QTextStream>

// The commands of the data tool, each group in a file of its own.
namespace tavora::tool {

// Whether the arguments ask for a command's help.
inline bool wantsHelp(const QStringList& args) {
    return args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"));
}

// cipher_commands.cpp
int runDigest(const QStringList& args, QTextStream& out, QTextStream& err);
int runEncipher(const QStringList& args, QTextStream& out, QTextStream& err);
int runDecipher(const QStringList& args, QTextStream& out, QTextStream& err);

// dump_command.cpp
int runDump(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace tavora::tool
