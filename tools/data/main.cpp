/*
 * Entry point of the tavora-data tool. It drops the program name, answers the top-level help forms
 * and hands the remaining arguments to the command named first. Commands are looked up by exact
 * name in kCommands, a table closed by a null entry. Each runs with stdout and stderr as text
 * streams, and its return value becomes the exit status.
 */
#include <QCoreApplication>
#include <QTextStream>
#include <array>
#include <cstdio>

#include "tools/data/command.h"
#include "tools/data/commands.h"
#include "tools/data/config_command.h"
#include "tools/data/pak_command.h"

namespace tavora::tool {
namespace {

// Every command of the tool, in the order --help lists them.
const Command kCommands[] = {
    {"config", "read or write the configuration file (Tavora.ini)", runConfig},
    {"pak", "list, extract or pack a PAK archive (skins, piece sets)", runPak},
    {"digest", "print the phrase digest of a text", runDigest},
    {"encipher", "print the stored form of a plain value", runEncipher},
    {"decipher", "print the plain value of a stored one", runDecipher},
    {"dump", "print a data file as JSON, values deciphered", runDump},
    {"build", "write a data file from its JSON description", runBuild},
    {"history", "print the solved boards' history as JSON or CSV", runHistory},
    {"pack-package", "pack boards written as text into a package file", runPackPackage},
    {"validate", "check package files and every board in them", runValidate},
    {nullptr, nullptr, nullptr},
};

// Names are padded to 14 columns so the summaries line up, and the null terminator row is skipped.
void printUsage(QTextStream& out) {
    out << "Usage: tavora-data COMMAND [ARGS...]\n"
           "Tools for Tavora's package, players, statistics, history, configuration and archive\n"
           "files.\n\n"
           "Commands:\n";
    for (const Command& command : kCommands) {
        if (command.name != nullptr) {
            out << "  " << QString::fromLatin1(command.name).leftJustified(14) << command.summary
                << '\n';
        }
    }
    out << "\nRun 'tavora-data COMMAND --help' for the arguments of a command.\n";
}

}  // namespace
}  // namespace tavora::tool

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    using namespace tavora::tool;
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = QCoreApplication::arguments().mid(1);
    // The help forms count only as the first argument. With no arguments the usage goes to stderr
    // with status 2, as for a wrong call. An explicit --help, -h or help prints it to stdout with
    // status 0.
    if (args.isEmpty() || args.first() == QLatin1String("--help") ||
        args.first() == QLatin1String("-h") || args.first() == QLatin1String("help")) {
        printUsage(args.isEmpty() ? err : out);
        return args.isEmpty() ? 2 : 0;
    }
    // takeFirst leaves only the command's own arguments, so runHistory sees, say, FILE and --csv.
    const QString name = args.takeFirst();
    for (const Command& command : kCommands) {
        if (command.name != nullptr && name == QLatin1String(command.name)) {
            return command.run(args, out, err);
        }
    }
    // An unknown name gets status 2, like any other wrong call.
    err << "tavora-data: unknown command '" << name << "' (see tavora-data --help)\n";
    return 2;
}
