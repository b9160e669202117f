#include <limits>

#include "data/players_file.h"
#include "data/statistics_file.h"
#include "data/text_codec.h"
#include "tools/data/commands.h"

namespace tavora::tool {
namespace {

constexpr int kOk = 0;
constexpr int kCannot = 2;

std::string utf8(const QString& text) {
    return text.toStdString();
}

// A text field of a description; it must survive Windows-1250 unchanged.
QString textField(const json& object, const char* key) {
    const QString text = QString::fromStdString(object.at(key).get<std::string>());
    if (!isWindows1250Encodable(text)) {
        throw std::invalid_argument("\"" + text.toStdString() + "\" (" + key +
                                    ") holds characters the file cannot store (Windows-1250)");
    }
    return text;
}

// A number field: an integer of 32 bits.
int32_t numberField(const json& object, const char* key) {
    const json& value = object.at(key);
    if (!value.is_number_integer() || value.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
        value.get<int64_t>() > std::numeric_limits<int32_t>::max()) {
        throw std::invalid_argument(std::string(key) + " is not a 32-bit integer");
    }
    return static_cast<int32_t>(value.get<int64_t>());
}

// Runs a parse, turning its failures into an error text.
template <typename Parse>
auto parsed(Parse parse, QString& error) -> std::optional<decltype(parse())> {
    try {
        return parse();
    } catch (const json::exception& e) {
        error = QString::fromUtf8(e.what());
    } catch (const std::invalid_argument& e) {
        error = QString::fromUtf8(e.what());
    }
    return std::nullopt;
}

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

json playersToJson(const StoredPlayers& file) {
    json players = json::array();
    for (const StoredPlayer& player : file.players) {
        players.push_back({{"name", utf8(player.name)},
                           {"package", utf8(player.packageName)},
                           {"board", player.boardIndex},
                           {"time", player.time},
                           {"date", utf8(player.date)}});
    }
    return {{"kind", "players"}, {"players", std::move(players)}, {"last", utf8(file.last)}};
}

std::optional<StoredPlayers> playersFromJson(const json& description, QString& error) {
    return parsed(
        [&] {
            StoredPlayers file;
            for (const json& player : description.at("players")) {
                file.players.push_back({textField(player, "name"), textField(player, "package"),
                                        numberField(player, "board"), numberField(player, "time"),
                                        textField(player, "date")});
            }
            file.last = textField(description, "last");
            return file;
        },
        error);
}

json statisticsToJson(const StoredStatistics& file) {
    json entries = json::array();
    for (const StoredStatisticsEntry& entry : file.entries) {
        entries.push_back({{"package", utf8(entry.packageName)},
                           {"player", utf8(entry.playerName)},
                           {"time", entry.time},
                           {"date", utf8(entry.date)}});
    }
    return {{"kind", "statistics"}, {"entries", std::move(entries)}, {"last", utf8(file.last)}};
}

std::optional<StoredStatistics> statisticsFromJson(const json& description, QString& error) {
    return parsed(
        [&] {
            StoredStatistics file;
            for (const json& entry : description.at("entries")) {
                file.entries.push_back({textField(entry, "package"), textField(entry, "player"),
                                        numberField(entry, "time"), textField(entry, "date")});
            }
            file.last = textField(description, "last");
            return file;
        },
        error);
}

int buildPlayers(const json& description, const QString& outPath, QTextStream& err) {
    QString error;
    const std::optional<StoredPlayers> file = playersFromJson(description, error);
    if (!file) {
        err << "tavora-data: not a players description: " << error << '\n';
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
    return writeOut(
        [&](const QString& path, QString* why) { return writeStoredStatistics(path, *file, why); },
        outPath, err);
}

}  // namespace tavora::tool
