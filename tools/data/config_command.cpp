/*
 * Runs the config sub-command, which picks read or write from its first argument. read prints the
 * three settings that readSettings finds. It tells a path that is no file (status 2) apart from a
 * file that is not a configuration file of the game (status 1). write starts from a default
 * Settings and overrides fields from option/value pairs. It checks each value with
 * settingValueProblem, then hands the result to writeSettings together with a freshly seeded
 * generator. Each action returns the exit status that runConfig passes back.
 */
#include "tools/data/config_command.h"

#include <QFileInfo>
#include <random>

#include "data/configuration.h"

namespace tavora::tool {
namespace {

const char kUsage[] =
    "Usage: tavora-data config read FILE\n"
    "       tavora-data config write FILE [--language CODE] [--skin NAME] [--pieces NAME]\n"
    "Shows or writes the game's configuration file (Tavora.ini in the data folder).\n"
    "\n"
    "  read   prints language=, skin= and pieces= lines. Status 1 when the file is\n"
    "         not a configuration file of the game (the game then uses its defaults).\n"
    "  write  writes a new file; settings not given take the defaults\n"
    "         (language pl, skin Black, pieces Klasyk). A value must be one line\n"
    "         of at most 500 Windows-1250 characters.\n"
    "\n"
    "Exit status: 0 success, 1 not a configuration file, 2 a file that cannot be\n"
    "read or written, or a wrong call.\n";

int read(const QStringList& args, QTextStream& out, QTextStream& err) {
    if (args.size() != 1) {
        err << kUsage;
        return 2;
    }
    // Checked before readSettings so that a missing path or a folder gives status 2 rather than
    // being taken for a foreign file (status 1).
    if (!QFileInfo(args[0]).isFile()) {
        err << "tavora-data config: cannot read " << args[0] << '\n';
        return 2;
    }
    Settings settings;
    if (!readSettings(args[0], settings)) {
        err << "tavora-data config: " << args[0] << " is not a configuration file of the game\n";
        return 1;
    }
    out << "language=" << settings.languageCode << '\n'
        << "skin=" << settings.skinName << '\n'
        << "pieces=" << settings.pieceSetName << '\n';
    return 0;
}

// args is taken by value because options are consumed from its front with takeFirst.
int write(QStringList args, QTextStream& err) {
    if (args.isEmpty()) {
        err << kUsage;
        return 2;
    }
    const QString path = args.takeFirst();
    Settings settings;
    // Options are read in pairs, and a repeated option overwrites the earlier value: "--skin A
    // --skin B" writes B.
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        // An option given last with no value, as in "write F --skin", is refused before anything
        // is written.
        if (args.isEmpty()) {
            err << "tavora-data config: " << option << " needs a value\n";
            return 2;
        }
        // Points at the field the option sets, so one assignment and one check serve all three
        // options.
        QString* setting = nullptr;
        if (option == QLatin1String("--language")) {
            setting = &settings.languageCode;
        } else if (option == QLatin1String("--skin")) {
            setting = &settings.skinName;
        } else if (option == QLatin1String("--pieces")) {
            setting = &settings.pieceSetName;
        } else {
            err << "tavora-data config: unknown option " << option << '\n';
            return 2;
        }
        *setting = args.takeFirst();
        // Refused rather than written to come back different, or to spill
        // into the next setting's line.
        if (const QString problem = settingValueProblem(*setting); !problem.isEmpty()) {
            err << "tavora-data config: the value of " << option << ' ' << problem << '\n';
            return 2;
        }
    }
    // Seeded anew from std::random_device on each run; writeSettings draws from it while writing.
    std::mt19937 random{std::random_device{}()};
    QString error;
    if (!writeSettings(path, settings, random, &error)) {
        err << "tavora-data config: cannot write " << path << ": " << error << '\n';
        return 2;
    }
    return 0;
}

}  // namespace

int runConfig(const QStringList& args, QTextStream& out, QTextStream& err) {
    // With no arguments the usage is an error (stderr, status 2); with help as the first argument
    // it is an answer (stdout, status 0). A help flag after the action, as in "config read
    // --help", reaches the action as an ordinary argument.
    if (args.isEmpty() || args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h")) {
        (args.isEmpty() ? err : out) << kUsage;
        return args.isEmpty() ? 2 : 0;
    }
    if (args[0] == QLatin1String("read")) {
        // The action word is dropped, so read sees only FILE and write sees FILE followed by its
        // options.
        return read(args.mid(1), out, err);
    }
    if (args[0] == QLatin1String("write")) {
        return write(args.mid(1), err);
    }
    err << "tavora-data config: unknown action " << args[0] << '\n' << kUsage;
    return 2;
}

}  // namespace tavora::tool
