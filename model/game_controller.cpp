/*
 * GameController carries out the game's course around the board: start-up, preparing and starting
 * a player game, random boards, solved boards, finished packages and closing. Three marks of
 * unwritten change (the play state's playersDirty, m_statisticsDirty and m_historyDirty) are set
 * by the steps that change a list and cleared by takeOutcome only when a Storage write answers
 * Written. createPlayer and continuePlayer read the package aside into m_prepared, and
 * startPreparedGame later moves it into the play state. The board reports a solve through
 * boardCompleted, which enters it in the history, writes progress and then, after a pause, starts
 * the next board or finishes the package.
 */
#include "model/game_controller.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <random>

#include "data/configuration.h"
#include "data/package_file.h"
#include "model/dialog_rules.h"
#include "model/messages.h"
#include "model/sound.h"
#include "model/storage.h"
#include "model/texts.h"

namespace tavora {

GameController::GameController(ProgramState& state, Storage& storage, Messages& messages,
                               Sound& sound, BoardPlay& board, GameEvents& events)
    : m_state(state),
      m_storage(storage),
      m_messages(messages),
      m_sound(sound),
      m_board(board),
      m_events(events),
      m_steadyClock([] {
          // The default clock counts milliseconds since steady_clock's own epoch; only differences
          // of two readings are used.
          return static_cast<qint64>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now().time_since_epoch())
                                         .count());
      }) {
    // From here on the board reports completed boards to this controller.
    m_board.setListener(this);
}

void GameController::tell(const QString& text) {
    m_messages.showWarning(text);
}

// ---- Start-up --------------------------------------------------------------

void GameController::resolveFolders() {
    Folders& folders = m_state.folders;
    // A home already given is kept; only an empty one is filled in.
    if (folders.userDataHome.isEmpty()) {
        folders.userDataHome = applicationDataFolder();
    }
    // Cleared on every call, so what stands afterwards is what tavora::resolveFolders sets.
    folders.customDataFolder.clear();
    if (!tavora::resolveFolders(folders, m_state.settings, folders.userDataHome, m_state.random)) {
        reportMissingDataFolder();
    }
}

bool GameController::listPackages(PackageListing listing) {
    // The list is taken even when the folder held no package file.
    m_state.packages = std::move(listing.packages);
    if (!listing.folderHasFiles) {
        tell(messageText(MessageCode::NoPackageFiles, m_state.settings));
        return false;
    }
    // Damaged files are told, but the game goes on with the readable ones.
    for (const QString& name : listing.damagedFiles) {
        tell(damagedPackageFileMessage(name, m_state.settings.languageCode));
    }
    return true;
}

void GameController::readProgress() {
    // A list whose file does not exist stays empty; the answers of the reads are not used here.
    m_state.players.clear();
    m_state.statistics.clear();
    if (QFileInfo::exists(m_state.folders.playersFile)) {
        m_storage.readPlayers();
    }
    if (QFileInfo::exists(m_state.folders.statisticsFile)) {
        m_storage.readStatistics();
    }
    m_state.history.clear();
    if (QFileInfo::exists(m_state.folders.historyFile)) {
        m_storage.readHistory();
    }
}

void GameController::seedRandom(uint32_t seed) {
    // The same generator serves drawIndex and the resolving and saving of the settings.
    m_state.random.seed(seed);
}

void GameController::setSteadyClock(std::function<qint64()> milliseconds) {
    m_steadyClock = std::move(milliseconds);
}

// ---- A new player and a stored one ---------------------------------------

bool GameController::createPlayer(const QString& name, int packageIndex) {
    // A name another copy has given meanwhile is taken as well.
    const bool busy = refreshProgress();
    // The name is checked against the list as refreshed just now; when the refresh was busy,
    // against the list as it was known.
    switch (checkNewPlayerName(name, m_state.players)) {
        case NameCheck::Empty:
            tell(messageText(MessageCode::EmptyPlayerName, m_state.settings));
            return false;
        case NameCheck::Taken:
            tell(messageText(MessageCode::PlayerExists, m_state.settings));
            return false;
        case NameCheck::Unstorable:
            tell(unstorableNameMessage(unstorableCharacters(name), m_state.settings.languageCode));
            return false;
        case NameCheck::Accepted:
            break;
    }
    // Without a package there is nothing to give the new player. The package
    // is read aside, so that one gone bad since the start leaves the
    // interrupted game as it was.
    Package package;
    // The index is checked before it is used, and a package without any board counts as unreadable
    // too.
    if (packageIndex < 0 || static_cast<size_t>(packageIndex) >= m_state.packages.size() ||
        !m_storage.readPackage(m_state.packages[static_cast<size_t>(packageIndex)].filePath,
                               package) ||
        package.boards.empty()) {
        tell(messageText(MessageCode::PackageUnreadable, m_state.settings));
        return false;
    }
    const QString filePath = m_state.packages[static_cast<size_t>(packageIndex)].filePath;
    // The new player is appended to the list held in memory before anything is written.
    m_state.players.push_back({name, package.name, 0, 0, QDateTime::currentDateTime()});
    if (busy) {
        // The lock was held just now: rather than wait for it again, the
        // new player is written at the next occasion.
        m_state.game.playersDirty = true;
        tellBusy();
    } else {
        // A write that fails here leaves playersDirty set, to be tried at the next occasion.
        progressChanged();
    }
    m_prepared = PreparedGame{filePath, std::move(package),
                              static_cast<int>(m_state.players.size()) - 1, 0, 0};
    return true;
}

bool GameController::continuePlayer(int playerIndex) {
    // Judged against the list before the write below, which may move or drop the player.
    const bool known =
        playerIndex >= 0 && static_cast<size_t>(playerIndex) < m_state.players.size();
    // saveProgress keeps playerIndex pointing at the same player through the merge and tells a
    // busy lock.
    if (m_state.game.playersDirty || m_statisticsDirty) {
        // Writing takes in the other copies' changes, so the player chosen
        // may stand elsewhere afterwards, or be gone: another copy finished
        // his package.
        saveProgress(true, &playerIndex);
    }
    if (!known) {
        return false;  // no player to continue
    }
    // A player known before the write but -1 after it is no longer in the merged list.
    if (playerIndex < 0) {
        tell(playerFinishedPackageMessage(m_state.settings.languageCode));
        return false;
    }
    const PlayerRecord& player = m_state.players[static_cast<size_t>(playerIndex)];
    // The package is found by the name stored with the player; -1 when it is no longer listed.
    const int found = findPackageByName(m_state.packages, player.packageName);
    if (found < 0) {
        tell(messageText(MessageCode::PackageDeleted, m_state.settings));
        return false;
    }
    // Read aside and checked before anything changes, so a failure leaves
    // the interrupted game and the stored player as they were.
    const QString filePath = m_state.packages[static_cast<size_t>(found)].filePath;
    Package package;
    if (!m_storage.readPackage(filePath, package)) {
        tell(messageText(MessageCode::PackageUnreadable, m_state.settings));
        return false;
    }
    switch (checkContinue(player, package)) {
        case ContinueCheck::Finished:
            tell(playerFinishedPackageMessage(m_state.settings.languageCode));
            return false;
        case ContinueCheck::DamagedProgress:
            tell(damagedProgressMessage(m_state.settings.languageCode));
            return false;
        case ContinueCheck::Ready:
            break;
    }
    // The game resumes at the board index and time stored with the player.
    m_prepared =
        PreparedGame{filePath, std::move(package), playerIndex, player.boardIndex, player.time};
    return true;
}

void GameController::startPreparedGame() {
    if (!m_prepared) {
        return;
    }
    PreparedGame game = std::move(*m_prepared);
    // Reset at once, so a second call starts nothing.
    m_prepared.reset();
    enterPlayerGame(m_state.game, game.filePath, std::move(game.package), game.playerIndex,
                    game.boardIndex, game.elapsedSeconds);
    m_board.startBoard(m_state.game.currentBoardIndex);
}

bool GameController::checkPlayersToContinue() {
    // Whether the lock was busy is not used; the check then runs on the list as known.
    refreshProgress();
    if (m_state.players.empty()) {
        tell(messageText(MessageCode::EmptyPlayersList, m_state.settings));
        return false;
    }
    return true;
}

void GameController::refreshRecords() {
    refreshProgress();
}

RecordsOwner GameController::recordsOwnerInPlay() const {
    const PlayState& game = m_state.game;
    // A random board comes first, whatever the history says.
    if (game.gameMode == GameMode::RandomBoard) {
        return {QString(), true};
    }
    if (const PlayerRecord* player = currentPlayer(m_state);
        player != nullptr && game.gameMode == GameMode::PlayerGame) {
        return {player->name, false};
    }
    // Otherwise the newest solve decides; std::max_element answers the first of equal times.
    if (m_state.history.empty()) {
        return {};
    }
    const HistoryRecord& newest = *std::max_element(
        m_state.history.begin(), m_state.history.end(),
        [](const HistoryRecord& a, const HistoryRecord& b) { return a.solved < b.solved; });
    // A random solve gives no name, only the random mark.
    return {newest.random ? QString() : newest.playerName, newest.random};
}

QStringList GameController::boardNamesOf(const QString& packageName) {
    const Package* package = nullptr;
    Package read;
    // The package in play is used as it stands when its name matches and it has boards, so no file
    // is read.
    if (m_state.game.packageInPlay.name == packageName &&
        !m_state.game.packageInPlay.boards.empty()) {
        package = &m_state.game.packageInPlay;
    } else if (const int found = findPackageByName(m_state.packages, packageName);
               found >= 0 &&
               m_storage.readPackage(m_state.packages[static_cast<size_t>(found)].filePath, read)) {
        package = &read;
    }
    QStringList names;
    if (package != nullptr) {
        for (const BoardRecord& board : package->boards) {
            names << board.name;
        }
    }
    return names;
}

bool GameController::checkStatisticsToShow() {
    refreshProgress();
    if (m_state.statistics.empty()) {
        tell(messageText(MessageCode::EmptyStatistics, m_state.settings));
        return false;
    }
    return true;
}

// ---- Random boards -----------------------------------------------------------

void GameController::randomBoard() {
    // Unwritten changes are written before the board changes; a busy lock is told.
    if (m_state.game.playersDirty || m_statisticsDirty) {
        saveProgress();
    }
    m_state.game.gameMode = GameMode::RandomBoard;
    // A package stays in play after a player game or an earlier random
    // board; only before any is one drawn.
    const std::vector<BoardRecord>& boards = m_state.game.packageInPlay.boards;
    // `boards` refers to the member itself, so after loadRandomPackage fills packageInPlay its
    // size is that of the new package.
    if (!boards.empty() || loadRandomPackage()) {
        m_board.startRandomBoard(drawIndex(static_cast<int>(boards.size())));
        // The start of the timing that recordSolve subtracts.
        m_randomBoardStart = m_steadyClock();
        return;
    }
    tell(messageText(MessageCode::PackageUnreadable, m_state.settings));
}

bool GameController::loadRandomPackage() {
    // drawIndex needs a count of at least one, so an empty package list answers false before any
    // draw.
    if (m_state.packages.empty()) {
        return false;
    }
    PlayState& game = m_state.game;
    const PackageInfo& info =
        m_state.packages[static_cast<size_t>(drawIndex(static_cast<int>(m_state.packages.size())))];
    // Set before the read, so it stays even when the read fails.
    game.currentPackageFile = info.filePath;
    Package package;
    if (!m_storage.readPackage(info.filePath, package) || package.boards.empty()) {
        // A failed read leaves an empty package, never part of one.
        game.packageInPlay = Package{};  // nothing half read stays in play
        return false;
    }
    game.packageInPlay = std::move(package);
    game.currentPackageName = game.packageInPlay.name;
    game.currentPackageAuthor = game.packageInPlay.author;
    // A random board has no current player.
    game.currentPlayerIndex = -1;
    return true;
}

int GameController::drawIndex(int count) {
    // Picks evenly from 0 to count - 1; a count of 5 gives 0 to 4.
    std::uniform_int_distribution<int> pick(0, count - 1);
    return pick(m_state.random);
}

// ---- A solved board ------------------------------------------------------

void GameController::boardCompleted() {
    PlayState& game = m_state.game;
    // The board is frozen before anything else, so no further move reaches it.
    m_board.freeze();
    m_sound.play(SoundId::BoardSolved);
    // Recorded before the board index moves on, so the entry names the board just solved.
    recordSolve();
    if (game.gameMode != GameMode::PlayerGame) {
        // Writes the history entry just made, and any other list marked unwritten.
        saveProgress();
        // The solved board stays, frozen, until the menu is used.
        tell(messageText(MessageCode::RandomBoardSolved, m_state.settings));
        return;
    }
    // The player's record takes the next board to play and the time so far.
    ++game.currentBoardIndex;
    const int player = game.currentPlayerIndex;
    if (player >= 0 && static_cast<size_t>(player) < m_state.players.size()) {
        PlayerRecord& record = m_state.players[static_cast<size_t>(player)];
        record.boardIndex = game.currentBoardIndex;
        record.time = game.elapsedSeconds;
        record.lastPlayed = QDateTime::currentDateTime();
    }
    // Writes the players file at once, and with it the history entry marked by recordSolve.
    progressChanged();
    // More boards follow after the pause; after the last, the package is finished.
    if (static_cast<size_t>(game.currentBoardIndex) < game.packageInPlay.boards.size()) {
        m_board.afterPause([this] { m_board.startBoard(m_state.game.currentBoardIndex); });
    } else {
        m_board.afterPause([this] { finishPackage(); });
    }
}

void GameController::recordSolve() {
    const PlayState& game = m_state.game;
    HistoryRecord solve;
    solve.packageName = game.packageInPlay.name;
    solve.boardName = game.currentBoardName;
    // Taken in whole seconds, with no milliseconds.
    solve.solved = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
    if (game.gameMode == GameMode::PlayerGame) {
        const PlayerRecord* player = currentPlayer(m_state);
        if (player == nullptr) {
            // Nothing is entered and the history stays unmarked.
            return;  // no one to enter it for
        }
        solve.playerName = player->name;
        solve.boardIndex = game.currentBoardIndex;
        // Kept at zero or above.
        solve.seconds = std::max(game.elapsedSeconds - game.boardStartSeconds, 0);
    } else {
        solve.random = true;
        solve.boardIndex = game.drawnBoardIndex;
        // Whole seconds, rounded down: 2999 milliseconds give 2.
        solve.seconds =
            static_cast<int>(std::max<qint64>(m_steadyClock() - m_randomBoardStart, 0) / 1000);
    }
    // Judged against the history before this solve joins it.
    const SolveNote note = judgeSolve(m_state.history, solve);
    m_state.history.push_back(std::move(solve));
    m_historyDirty = true;
    m_events.boardRecorded(note);
}

void GameController::finishPackage() {
    PlayState& game = m_state.game;
    m_board.closeBoard();
    game.gameMode = GameMode::None;

    FinishedPackage result;
    // Taken from the player before he is removed; with no current player the names stay empty and
    // the seconds 0.
    if (const PlayerRecord* player = currentPlayer(m_state)) {
        result = {player->name, player->packageName, 0, player->time};
    }
    result.boardCount = static_cast<int>(game.packageInPlay.boards.size());
    // The result is stored before it is shown: a game that ends while the
    // congratulations are on screen has lost nothing.
    addStatisticsEntry(m_state, QDateTime::currentDateTime());
    m_statisticsDirty = true;
    removeCurrentPlayer(m_state);
    m_state.game.playersDirty = true;
    saveProgress();
    // The windows are told only after the lists were written.
    m_events.packageFinished(result);
}

// ---- Writing progress ------------------------------------------------------

void GameController::progressChanged() {
    m_state.game.playersDirty = true;
    saveProgress();
}

// Written in the order statistics, players, history; once one write is busy the later ones are
// skipped and stay marked.
bool GameController::saveProgress(bool tellIfBusy, int* follow) {
    bool busy = false;
    if (m_statisticsDirty) {
        busy = takeOutcome(m_storage.writeStatistics(), m_statisticsDirty, follow);
    }
    // A lock held past the wait would most likely hold the next write up
    // as long: that one waits for the next occasion.
    if (m_state.game.playersDirty && !busy) {
        busy = takeOutcome(m_storage.writePlayers(), m_state.game.playersDirty, follow);
    }
    if (m_historyDirty && !busy) {
        // The history has no player indices to follow.
        busy = takeOutcome(m_storage.writeHistory(), m_historyDirty, nullptr);
    }
    if (busy && tellIfBusy) {
        tellBusy();
    }
    return busy;
}

void GameController::tellBusy() {
    tell(dataFolderBusyMessage(m_state.folders.dataFolder, m_state.settings.languageCode));
}

bool GameController::refreshProgress() {
    // The marks of unwritten changes stay: the next write finds them
    // stored and writes nothing.
    bool unmarked = false;
    // `unmarked` is a throwaway, so a refresh never clears the real marks.
    return takeOutcome(m_storage.refreshProgress(), unmarked, nullptr);
}

bool GameController::takeOutcome(const WriteOutcome& outcome, bool& dirty, int* follow) {
    // Renamed players are told for every outcome taken.
    for (const RenamedPlayer& player : outcome.renamed) {
        tell(renamedPlayerMessage(player.typed, player.stored, m_state.settings.languageCode));
    }
    // An outcome without places leaves the followed index as it was.
    if (follow != nullptr && !outcome.playerPlaces.empty()) {
        const int index = *follow;
        *follow = index >= 0 && static_cast<size_t>(index) < outcome.playerPlaces.size()
                      ? outcome.playerPlaces[static_cast<size_t>(index)]
                      : -1;
    }
    // Only a written outcome clears the mark; busy and failed ones keep it for another try.
    if (outcome.written()) {
        dirty = false;
    }
    return outcome.result == WriteResult::Busy;
}

void GameController::closeGame() {
    // Elsewhere a failed write is tried again at the next occasion; at the
    // end there is none. Another copy's lock is waited for once more, after
    // its message; what still cannot be written is told before it is lost.
    if (saveProgress() && saveProgress(false)) {
        tell(dataFolderBusyAtCloseMessage(m_state.folders.dataFolder,
                                          m_state.settings.languageCode));
        return;
    }
    // Marks still set here belong to writes that failed or were never reached.
    if (m_state.game.playersDirty) {
        reportUnwrittenFile(m_state.folders.playersFile);
    }
    if (m_statisticsDirty) {
        reportUnwrittenFile(m_state.folders.statisticsFile);
    }
    if (m_historyDirty) {
        reportUnwrittenFile(m_state.folders.historyFile);
    }
}

void GameController::saveSettings() {
    const Folders& folders = m_state.folders;
    // A settings file that cannot be written is reported like any user file.
    if (!tavora::saveSettings(folders, m_state.settings, folders.userDataHome, m_state.random)) {
        reportUnwrittenFile(folders.configFile);
    }
}

void GameController::reportMissingDataFolder() {
    // Marked so that reportUnwrittenFile tells a missing folder once only.
    m_dataFolderReported = true;
    tell(dataFolderMissingMessage(m_state.folders.dataFolder, m_state.settings.languageCode));
}

void GameController::reportUnwrittenFile(const QString& path) {
    // Without its folder no file can be written: that is the cause to tell,
    // once, not a full disk.
    const QString& folder = m_state.folders.dataFolder;
    // An empty folder name skips this test and reports the file itself.
    if (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        if (!m_dataFolderReported) {
            reportMissingDataFolder();
        }
        return;
    }
    tell(fileNotWrittenMessage(path, m_state.settings.languageCode));
}

}  // namespace tavora
