/*
 * Converts players and statistics files to and from their JSON descriptions and writes the built
 * files. The FromJson readers pull each value through a DescriptionReader. The loop conditions
 * stop at the first failed read, and any failure discards the whole result with the reader's
 * error. The build functions check the encoded bytes with readableByTheGame and only then write
 * the file through writeOut.
 */
#include "data/players_file.h"
#include "data/statistics_file.h"
#include "data/text_codec.h"
#include "tools/data/commands.h"
#include "tools/data/description_reader.h"

namespace tavora::tool {
namespace {

constexpr int kOk = 0;
constexpr int kCannot = 2;

std::string utf8(const QString& text) {
    return text.toStdString();
}

// The writer receives the path and an error out-parameter. On failure the reason is printed with
// status 2; otherwise the status is 0.
template <typename Write>
int writeOut(Write write, const QString& outPath, QTextStream& err) {
    QString error;
    if (!write(outPath, &error)) {
        err << "tavora-data: cannot write " << outPath << ": " << error << '\n';
        return kCannot;
    }
    return kOk;
}

}  // namespace

// boardIndex is printed as stored, with no shift to count from 1.
json playerToJson(const StoredPlayer& player) {
    return {{"name", utf8(player.name)},
            {"package", utf8(player.packageName)},
            {"board", player.boardIndex},
            {"time", player.time},
            {"date", utf8(player.date)}};
}

std::optional<StoredPlayers> playersFromJson(const json& description, QString& error) {
    DescriptionReader read;
    StoredPlayers file;
    const json* players = read.array(description, "", "players");
    // players is null when the reader found no array, and then no entry is read. read.ok() in the
    // condition ends the loop at the first bad entry.
    for (size_t i = 0; players != nullptr && read.ok() && i < players->size(); ++i) {
        const std::string at = "/players/" + std::to_string(i);
        const json& player = (*players)[i];
        // Braces evaluate in order, so the first fault named is the first met.
        file.players.push_back({read.text(player, at, "name"), read.text(player, at, "package"),
                                read.number(player, at, "board"), read.number(player, at, "time"),
                                read.text(player, at, "date")});
    }
    // last is read whatever happened before, but the result is returned only if no read failed,
    // last included.
    file.last = read.text(description, "", "last");
    if (!read.ok()) {
        error = read.error();
        return std::nullopt;
    }
    return file;
}

json statisticsEntryToJson(const StoredStatisticsEntry& entry) {
    return {{"package", utf8(entry.packageName)},
            {"player", utf8(entry.playerName)},
            {"time", entry.time},
            {"date", utf8(entry.date)}};
}

std::optional<StoredStatistics> statisticsFromJson(const json& description, QString& error) {
    DescriptionReader read;
    StoredStatistics file;
    const json* entries = read.array(description, "", "entries");
    for (size_t i = 0; entries != nullptr && read.ok() && i < entries->size(); ++i) {
        const std::string at = "/entries/" + std::to_string(i);
        const json& entry = (*entries)[i];
        file.entries.push_back({read.text(entry, at, "package"), read.text(entry, at, "player"),
                                read.number(entry, at, "time"), read.text(entry, at, "date")});
    }
    file.last = read.text(description, "", "last");
    if (!read.ok()) {
        error = read.error();
        return std::nullopt;
    }
    return file;
}

int buildPlayers(const json& description, const QString& outPath, QTextStream& err) {
    QString error;
    const std::optional<StoredPlayers> file = playersFromJson(description, error);
    if (!file) {
        err << "tavora-data: not a players description: " << error << '\n';
        return kCannot;
    }
    // The encoded bytes are checked against kMaxRecordFileSize and for readability before
    // writeStoredPlayers runs, so a refused file is never written.
    if (!readableByTheGame(storedPlayersBytes(*file), outPath, err, kMaxRecordFileSize)) {
        return kCannot;
    }
    return writeOut(
        [&](const QString& path, QString* why) { return writeStoredPlayers(path, *file, why); },
        outPath, err);
}

int buildStatistics(const json& description, const QString& outPath, QTextStream& err) {
    QString error;
    const std::optional<StoredStatistics> file = statisticsFromJson(description, error);
    if (!file) {
        err << "tavora-data: not a statistics description: " << error << '\n';
        return kCannot;
    }
    // The same check and write order as buildPlayers, for statistics.
    if (!readableByTheGame(storedStatisticsBytes(*file), outPath, err, kMaxRecordFileSize)) {
        return kCannot;
    }
    return writeOut(
        [&](const QString& path, QString* why) { return writeStoredStatistics(path, *file, why); },
        outPath, err);
}

}  // namespace tavora::tool
