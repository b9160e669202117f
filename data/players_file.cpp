#include "data/players_file.h"

#include "data/stored_date.h"

namespace tavora {
namespace {

const QString kRoot = QStringLiteral("Gracze");
const QString kCount = QStringLiteral("Ilosc");
const QString kName = QStringLiteral("Name");
const QString kPackage = QStringLiteral("Zestaw");
const QString kBoard = QStringLiteral("Plansza");
const QString kTime = QStringLiteral("Czas");
const QString kDate = QStringLiteral("Date");
const QString kLast = QStringLiteral("Last");

QString recordElement(qsizetype index) {
    return QStringLiteral("Gracz") + QString::number(index);
}

void buildDocument(const StoredPlayers& file, XmlDocument& document) {
    document.setUnicode(true);
    XmlNode* root = addElement(document.root(), kRoot);
    addValue(*root, kCount, QString::number(file.players.size()));
    for (size_t i = 0; i < file.players.size(); ++i) {
        const StoredPlayer& player = file.players[i];
        XmlNode* element = addElement(*root, recordElement(static_cast<qsizetype>(i)));
        addValue(*element, kName, player.name);
        addValue(*element, kPackage, player.packageName);
        addValue(*element, kBoard, QString::number(player.boardIndex));
        addValue(*element, kTime, QString::number(player.time));
        addValue(*element, kDate, player.date);
    }
    addValue(*root, kLast, file.last);
}

}  // namespace

ListFileRead readStoredPlayers(const QString& path, StoredPlayers& into) {
    into = StoredPlayers{};
    XmlDocument document;
    std::optional<StoredValueReader> reader = loadListFile(path, document);
    if (!reader) {
        return {};
    }
    const XmlNode* root = document.root().childByName(kRoot);
    into.last = reader->text(root, kLast);
    const std::optional<int32_t> count = reader->number(root, kCount);
    if (!count) {
        return reader->result();
    }
    if (*count < 0) {
        reader->damage(QStringLiteral("Ilosc is negative"));
        return reader->result();
    }
    // Record by record: the stored number only bounds the reading.
    for (int32_t i = 0; i < *count; ++i) {
        const XmlNode* element = root->childByName(recordElement(i));
        if (element == nullptr) {
            reader->damage(QStringLiteral("%1 is missing").arg(recordElement(i)));
            return reader->result();
        }
        StoredPlayer player;
        player.name = reader->text(element, kName);
        player.packageName = reader->text(element, kPackage);
        const std::optional<int32_t> board = reader->number(element, kBoard);
        const std::optional<int32_t> time = board ? reader->number(element, kTime) : std::nullopt;
        if (!time) {
            // The failing record, filled up to the failing value, stays
            // when it names a player.
            player.boardIndex = board.value_or(0);
            if (!player.name.isEmpty()) {
                into.players.push_back(std::move(player));
            }
            return reader->result();
        }
        player.boardIndex = *board;
        player.time = *time;
        player.date = reader->text(element, kDate);
        into.players.push_back(std::move(player));
    }
    if (root->childByName(recordElement(*count)) != nullptr) {
        reader->damage(QStringLiteral("more players follow than Ilosc says"));
    }
    return reader->result();
}

QByteArray storedPlayersBytes(const StoredPlayers& file) {
    XmlDocument document;
    buildDocument(file, document);
    return document.toFileBytes();
}

bool writeStoredPlayers(const QString& path, const StoredPlayers& file, QString* error) {
    XmlDocument document;
    buildDocument(file, document);
    return document.saveToFile(path, error);
}

StoredPlayer storedPlayer(const PlayerRecord& player, const QString& shortDateFormat) {
    return {player.name, player.packageName, player.boardIndex, player.time,
            storedDateText(player.lastPlayed.date(), shortDateFormat)};
}

PlayerRecord playerRecord(const StoredPlayer& stored, const QString& shortDateFormat) {
    StoredDateReader dates(shortDateFormat);
    return {stored.name, stored.packageName, stored.boardIndex, stored.time,
            dates.dayStart(stored.date)};
}

ListFileRead readPlayers(const QString& path, PlayersList& into, const QString& shortDateFormat) {
    StoredPlayers stored;
    const ListFileRead result = readStoredPlayers(path, stored);
    into.clear();
    into.reserve(stored.players.size());
    StoredDateReader dates(shortDateFormat);
    for (StoredPlayer& player : stored.players) {
        into.push_back({std::move(player.name), std::move(player.packageName), player.boardIndex,
                        player.time, dates.dayStart(player.date)});
    }
    return result;
}

bool writePlayers(const QString& path, const PlayersList& players, const QString& shortDateFormat,
                  QDate today, QString* error) {
    StoredPlayers stored;
    stored.players.reserve(players.size());
    for (const PlayerRecord& player : players) {
        stored.players.push_back(storedPlayer(player, shortDateFormat));
    }
    stored.last = storedDateText(today, shortDateFormat);
    return writeStoredPlayers(path, stored, error);
}

bool removePlayer(PlayersList& players, qsizetype index) {
    if (index < 0 || static_cast<size_t>(index) >= players.size()) {
        return false;
    }
    players.erase(players.begin() + index);
    return true;
}

}  // namespace tavora
