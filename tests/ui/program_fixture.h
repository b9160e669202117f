#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <memory>

#include "game/main_window.h"
#include "game/program_windows.h"
#include "model/board_rules.h"
#include "platform/window_place.h"
#include "tests/support/boards.h"
#include "tests/support/memory_storage.h"
#include "tests/support/modal_driver.h"
#include "tests/support/package_folder.h"
#include "tests/support/recording_messages.h"
#include "tests/support/recording_sound.h"
#include "widgets/skin_label.h"

namespace tavora {

// Input sent straight to a control, as the window system would deliver it.
inline void sendMouse(QWidget* target, QEvent::Type type, QPoint local,
                      Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : button;
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(local), target->mapToGlobal(QPointF(local)), changed, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A turn of the mouse wheel over `local`: 120 is one notch away from the
// user (up), -120 one towards the user; `sideways` for a tilting wheel.
inline void turnWheel(QWidget* target, int delta, QPoint local = QPoint(5, 5), int sideways = 0) {
    QWheelEvent event(QPointF(local), target->mapToGlobal(QPointF(local)), QPoint(),
                      QPoint(sideways, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(target, &event);
}

inline void click(QWidget* target, QPoint local, Qt::MouseButton button = Qt::LeftButton) {
    sendMouse(target, QEvent::MouseButtonPress, local, button);
    sendMouse(target, QEvent::MouseButtonRelease, local, button);
}

inline void click(QWidget* target) {
    click(target, target->rect().center());
}

inline void hover(QWidget* target, QPoint local = QPoint(2, 2)) {
    sendMouse(target, QEvent::MouseMove, local);
}

// Returns whether the key was taken (accepted) on its way.
inline bool sendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

// A board of two L-shaped pieces, enough to start and to solve.
inline BoardRecord smallBoard(const QString& name) {
    return boardOf(name, {"..........", "..aab.....", "..abb.....", "..........", "..........",
                          "..........", "..........", "..........", "..........", ".........."});
}

inline Package packageOf(const QString& name, int boards) {
    Package package;
    package.name = name;
    package.author = QStringLiteral("Autor");
    for (int i = 0; i < boards; ++i) {
        package.boards.push_back(smallBoard(QStringLiteral("Plansza %1").arg(i + 1)));
    }
    return package;
}

// The player names of results, in order.
inline QStringList namesOf(const StatisticsList& results) {
    QStringList names;
    for (const StatisticsRecord& record : results) {
        names << record.playerName;
    }
    return names;
}

// The running program with its files in memory and its messages recorded.
class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The program needs a package file to start; the tests then lay out
        // the packages they want in memory.
        putPackage(folder.path(), QStringLiteral("start.dat"), smallPackage());
        state.folders.userDataHome = dataHome.path();
        program = std::make_unique<ProgramWindows>(state, messages, sound, storage, folder.path(),
                                                   [this](int status) { quits.push_back(status); });
        ASSERT_TRUE(program->start());
        state.packages.clear();
        messages.shown.clear();
    }

    void TearDown() override { program.reset(); }

    // A package file the program found at start and can read.
    void addPackage(const QString& name, int boards) {
        const QString path = folder.path() + QStringLiteral("/Zestawy/") + name + ".dat";
        storage.packages[path] = packageOf(name, boards);
        state.packages.push_back({path, name, QStringLiteral("Autor"), boards});
    }

    // A player game of player `player` at its stored board, as continuing
    // would start it.
    void playAsPlayer(int player) {
        const PlayerRecord& record = state.players[static_cast<size_t>(player)];
        PlayState& game = state.game;
        game.packageInPlay = storage.packages.at(state.packages.front().filePath);
        game.currentPackageName = game.packageInPlay.name;
        game.currentPlayerIndex = player;
        game.currentBoardIndex = record.boardIndex;
        game.elapsedSeconds = record.time;
        game.gameMode = GameMode::PlayerGame;
        program->board().startBoard(game.currentBoardIndex);
    }

    bool boardShows() { return program->mainWindow().isBoardPanelVisible(); }
    QPoint mainPlace() { return program->mainWindow().place().place(); }

    QTemporaryDir folder;
    QTemporaryDir dataHome;  // the user's data folder of this test alone
    ProgramState state;
    RecordingMessages messages;
    RecordingSound sound;
    MemoryStorage storage;
    std::unique_ptr<ProgramWindows> program;
    std::vector<int> quits;  // every end of the message loop asked for
};

}  // namespace tavora
