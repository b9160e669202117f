/*
 * Holds the dialogs' rules as free functions on plain data: checking player names, looking up
 * packages, entering a player game, and keeping results. Most of them only read the lists they are
 * given. The state is changed by enterPlayerGame, addStatisticsEntry and removeCurrentPlayer.
 * Those last two find the player through currentPlayer, so an index that names no player is
 * ignored instead of being followed.
 */
#include "model/dialog_rules.h"

#include <algorithm>

#include "data/text_codec.h"

namespace tavora {

NameCheck checkNewPlayerName(const QString& name, const PlayersList& players) {
    // The checks run in order, so a name that is both taken and unstorable reports Taken.
    if (name.isEmpty()) {
        return NameCheck::Empty;
    }
    const bool taken =
        std::any_of(players.begin(), players.end(),
                    [&name](const PlayerRecord& player) { return player.name == name; });
    if (taken) {
        return NameCheck::Taken;
    }
    if (!isWindows1250Encodable(name)) {
        return NameCheck::Unstorable;
    }
    return NameCheck::Accepted;
}

QString unstorableCharacters(const QString& text) {
    QString found;
    // Walked by code point, so a character outside the basic plane stays
    // whole.
    for (qsizetype i = 0; i < text.size();) {
        // A high surrogate takes the unit after it as well, so an emoji is checked and reported as
        // one two-unit character. A high surrogate at the very end is taken alone.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        // The contains test keeps each character to one entry, even when it occurs several times.
        if (!isWindows1250Encodable(character) && !found.contains(character)) {
            found += character;
        }
        i += length;
    }
    return found;
}

int findPackageByName(const PackageList& packages, const QString& name) {
    const auto found = std::find_if(packages.begin(), packages.end(),
                                    [&name](const PackageInfo& info) { return info.name == name; });
    return found == packages.end() ? -1 : static_cast<int>(found - packages.begin());
}

ContinueCheck checkContinue(const PlayerRecord& player, const Package& package) {
    // Reaching the board count means every board is solved. With 5 boards, index 5 gives Finished
    // and index 4 gives Ready.
    if (player.boardIndex < 0) {
        return ContinueCheck::DamagedProgress;
    }
    if (static_cast<size_t>(player.boardIndex) >= package.boards.size()) {
        return ContinueCheck::Finished;
    }
    return ContinueCheck::Ready;
}

void enterPlayerGame(PlayState& game, const QString& filePath, Package package, int playerIndex,
                     int boardIndex, int elapsedSeconds) {
    game.currentPackageFile = filePath;
    // The package is moved in before its name and author are read, so they are read from
    // game.packageInPlay. Board names are indexed without a bounds check.
    game.packageInPlay = std::move(package);
    game.currentPackageName = game.packageInPlay.name;
    game.currentPackageAuthor = game.packageInPlay.author;
    game.currentPlayerIndex = playerIndex;
    game.currentBoardIndex = boardIndex;
    game.currentBoardName = game.packageInPlay.boards[static_cast<size_t>(boardIndex)].name;
    game.elapsedSeconds = elapsedSeconds;
    game.gameMode = GameMode::PlayerGame;
}

QStringList statisticsPackageNames(const StatisticsList& statistics) {
    QStringList names;
    for (const StatisticsRecord& record : statistics) {
        // Names are compared without regard to case, so "Las" after "las" adds nothing. Each name
        // is searched against the whole list, so the cost grows with the square of the number of
        // distinct names.
        if (indexOfNoCase(names, record.packageName) < 0) {
            names << record.packageName;
        }
    }
    return names;
}

int indexOfNoCase(const QStringList& names, const QString& name) {
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (equalsNoCase(names[i], name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

StatisticsList resultsFor(const StatisticsList& statistics, const QString& packageName) {
    StatisticsList results;
    // The match is exact here, unlike the case-blind list of names above. A name picked from that
    // list therefore shows only the results spelled the same way.
    std::copy_if(statistics.begin(), statistics.end(), std::back_inserter(results),
                 [&packageName](const StatisticsRecord& record) {
                     return record.packageName == packageName;
                 });
    // A stable sort keeps records with equal times in the order they were stored.
    std::stable_sort(
        results.begin(), results.end(),
        [](const StatisticsRecord& a, const StatisticsRecord& b) { return a.time < b.time; });
    return results;
}

const PlayerRecord* currentPlayer(const ProgramState& state) {
    const int index = state.game.currentPlayerIndex;
    if (index < 0 || static_cast<size_t>(index) >= state.players.size()) {
        return nullptr;
    }
    return &state.players[static_cast<size_t>(index)];
}

void addStatisticsEntry(ProgramState& state, const QDateTime& finished) {
    const PlayerRecord* player = currentPlayer(state);
    state.statistics.push_back({state.game.currentPackageName,
                                player != nullptr ? player->name : QString(),
                                state.game.elapsedSeconds, finished});
}

void removeCurrentPlayer(ProgramState& state) {
    if (currentPlayer(state) == nullptr) {
        return;
    }
    // The check above guarantees that the index names a stored player, so the erase stays inside
    // the list.
    state.players.erase(state.players.begin() + state.game.currentPlayerIndex);
    state.game.currentPlayerIndex = -1;
}

}  // namespace tavora
