#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

#include "data/package_file.h"
#include "model/board_play.h"
#include "model/program_state.h"
#include "model/records.h"
#include "model/storage.h"

namespace tavora {

class Messages;
class Sound;

// What a finished package leaves to show: the congratulations summary.
struct FinishedPackage {
    QString playerName;
    QString packageName;  // as the player's record named it
    int boardCount = 0;
    int seconds = 0;
};

// What the controller needs the windows to do.
class GameEvents {
public:
    virtual ~GameEvents() = default;
    // The last board of a player's package was solved and the result is
    // stored: the board is gone, the congratulations and then the results of
    // the package follow.
    virtual void packageFinished(const FinishedPackage& result) = 0;
    // A board was solved and its time entered in the history: how it
    // compares with the board's best.
    virtual void boardRecorded(const SolveNote&) {}
};

// The course of the game beyond a single board, without any window: start-up
// (folders, packages, stored progress), a new player, continuing a stored
// one, a random board, what a solved board leads to, finishing a package and
// closing the game. The dialogs only report what the player chose; this
// class carries it out and says what went wrong through Messages.
//
// Every solved board, of a player game or drawn at random, is entered in the
// history with the seconds it took: in a player game the clock at the solve
// less the clock when the board started (for a board continued after a
// restart, the time stored before it); a board drawn at random has no clock
// on screen and is timed apart.
//
// When progress is written: whenever it changes. Creating a player, solving
// a board of a player game and finishing a package write the players file at
// once, and finishing a package writes the result to the statistics file
// before anything is shown. A write that fails leaves the change marked and
// is tried again at the next change, before a random board or a continued
// game, and when the game closes, where a failure is told.
//
// Other copies of the game may share the data folder. Every write merges
// this copy's changes with theirs (see Storage), and before a new player is
// named, the players are listed to continue or the results are shown, the
// lists take in what the others stored. A write held up by another copy's
// lock is told and tried again at the next occasion; at the close, once
// more after the message.
class GameController : public BoardListener {
public:
    GameController(ProgramState& state, Storage& storage, Messages& messages, Sound& sound,
                   BoardPlay& board, GameEvents& events);

    // ---- Start-up, in this order -------------------------------------------

    // Decides the data folder (made with every folder above it) under the
    // folders' userDataHome ($XDG_DATA_HOME when not given) and reads the
    // settings. A data folder that cannot be made is told, by name.
    void resolveFolders();
    // Takes the package folder's listing (see listPackages of the data) as
    // the package list; damaged files are told one by one. False when the
    // folder holds no package file at all (told): the game cannot go on.
    bool listPackages(PackageListing listing);
    // Reads the players and statistics files, where they exist.
    void readProgress();
    void seedRandom(uint32_t seed);
    // What times a board drawn at random, in milliseconds of a clock that
    // only goes forward; tests set their own.
    void setSteadyClock(std::function<qint64()> milliseconds);

    // ---- What the player chose ---------------------------------------------

    // A new player named `name` for package `packageIndex` of the package
    // list. On success the player is stored and the game is prepared, to be
    // started by startPreparedGame() once the dialog is gone; otherwise the
    // reason has been told and nothing changed.
    bool createPlayer(const QString& name, int packageIndex);
    // Resuming stored player `playerIndex` where he stopped. Unsaved progress
    // is written first. On success the game is prepared, as above; a player
    // whose package is gone, cannot be read or has no board left is told so
    // and kept.
    bool continuePlayer(int playerIndex);
    // Starts the game prepared by createPlayer() or continuePlayer().
    void startPreparedGame();
    bool hasPreparedGame() const { return m_prepared.has_value(); }
    // A board drawn at random from the package last read (or, before any, a
    // package drawn at random), without player or clock.
    void randomBoard();
    // Whether there is something to show; when not, the message says so.
    bool checkPlayersToContinue();
    bool checkStatisticsToShow();
    // Takes in the boards other copies entered in the history, before the
    // records are shown.
    void refreshRecords();
    // Whose records to show first: the player of the game in play, random
    // play during a random board, otherwise whoever solved a board last
    // (no one when the history is empty).
    RecordsOwner recordsOwnerInPlay() const;
    // The names of the boards of a package, in order: the package in play's
    // own, or read from its file; empty when it cannot be found or read.
    QStringList boardNamesOf(const QString& packageName);

    // ---- Closing -----------------------------------------------------------

    // Writes what is not written yet; a file that cannot be written is told.
    void closeGame();
    // Writes the settings, at the very end.
    void saveSettings();

    // BoardListener: the last piece of the board in play landed on its place.
    void boardCompleted() override;

private:
    struct PreparedGame {
        QString filePath;
        Package package;
        int playerIndex = -1;
        int boardIndex = 0;
        int elapsedSeconds = 0;
    };

    void finishPackage();
    // Enters the solved board in the history and tells the windows.
    void recordSolve();
    bool loadRandomPackage();
    int drawIndex(int count);
    // The rule of when progress is written (see the class comment).
    void progressChanged();
    // Writes every list changed since it was last written, the statistics
    // first. Answers whether another copy's lock held the writing up; that
    // is told when `tellIfBusy`. `follow`, when given, is a player index kept
    // pointing at the same player (-1 when he is gone).
    bool saveProgress(bool tellIfBusy = true, int* follow = nullptr);
    // Takes in what other copies stored; quiet, as nothing is lost when it
    // cannot. Answers whether another copy's lock was in the way.
    bool refreshProgress();
    void tellBusy();
    // Clears `dirty` when the outcome is written and tells of renamed
    // players; answers whether the lock was busy.
    bool takeOutcome(const WriteOutcome& outcome, bool& dirty, int* follow);
    // A user file could not be written when it mattered most.
    void reportUnwrittenFile(const QString& path);
    void reportMissingDataFolder();
    void tell(const QString& text);

    ProgramState& m_state;
    Storage& m_storage;
    Messages& m_messages;
    Sound& m_sound;
    BoardPlay& m_board;
    GameEvents& m_events;
    std::optional<PreparedGame> m_prepared;
    bool m_statisticsDirty = false;
    bool m_historyDirty = false;
    std::function<qint64()> m_steadyClock;
    qint64 m_randomBoardStart = 0;
    bool m_dataFolderReported = false;
};

}  // namespace tavora
