#pragma once

#include <QStringList>
#include <QTextStream>
#include <nlohmann/json.hpp>
#include <optional>

#include "data/package_file.h"
#include "data/players_file.h"
#include "data/statistics_file.h"

// The commands of the data tool, each group in a file of its own.
namespace tavora::tool {

using json = nlohmann::ordered_json;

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

// history_command.cpp
int runHistory(const QStringList& args, QTextStream& out, QTextStream& err);

// build_command.cpp
int runBuild(const QStringList& args, QTextStream& out, QTextStream& err);
// Whether the game can read a file of these bytes: it refuses one larger
// than `limit` (kMaxXmlFileSize, kMaxRecordFileSize for the players and
// statistics files). Says why not on err, naming the file.
bool readableByTheGame(const QByteArray& bytes, const QString& outPath, QTextStream& err,
                       qsizetype limit = kMaxXmlFileSize);

// package_commands.cpp
int runPackPackage(const QStringList& args, QTextStream& out, QTextStream& err);
int runValidate(const QStringList& args, QTextStream& out, QTextStream& err);
// A package from its JSON form, as dump prints it and build takes it:
// {"kind":"package","name","author","boards":[{"name","rows":[ten rows]}]}.
std::optional<StoredPackage> packageFromJson(const json& description, QString& error);
int buildPackage(const json& description, const QString& outPath, QTextStream& err);

// list_commands.cpp
// The JSON forms of the players and statistics files, as dump prints them
// and build takes them; dates are their stored texts:
// {"kind":"players","players":[{"name","package","board","time","date"}],"last"}
// {"kind":"statistics","entries":[{"package","player","time","date"}],"last"}
// A record of each, as dump prints it.
json playerToJson(const StoredPlayer& player);
json statisticsEntryToJson(const StoredStatisticsEntry& entry);
std::optional<StoredPlayers> playersFromJson(const json& description, QString& error);
std::optional<StoredStatistics> statisticsFromJson(const json& description, QString& error);
int buildPlayers(const json& description, const QString& outPath, QTextStream& err);
int buildStatistics(const json& description, const QString& outPath, QTextStream& err);

}  // namespace tavora::tool
