#include <gtest/gtest.h>

#include <QTest>

#include "game/piece_window.h"
#include "model/piece_rules.h"
#include "platform/window_place.h"
#include "tests/ui/program_fixture.h"
#include "ui/congratulations_window.h"
#include "ui/continue_window.h"
#include "ui/menu_window.h"
#include "ui/statistics_window.h"
#include "widgets/drop_down_box.h"
#include "widgets/list_panel.h"

namespace tavora {
namespace {

// Ala is on the last board of a package of twelve, 95 seconds in, with Ola
// stored before her and Ewa after her.
class CongratulationsTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        addPackage(QStringLiteral("Góry"), 12);
        state.players.push_back({QStringLiteral("Ola"), QStringLiteral("Góry"), 3, 20, {}});
        state.players.push_back({QStringLiteral("Ala"), QStringLiteral("Góry"), 11, 90, {}});
        state.players.push_back({QStringLiteral("Ewa"), QStringLiteral("Góry"), 1, 5, {}});
        state.statistics.push_back({QStringLiteral("Inny"), QStringLiteral("Jan"), 50, {}});
        state.statistics.push_back({QStringLiteral("Góry"), QStringLiteral("Iza"), 200, {}});
        playAsPlayer(1);
        state.game.elapsedSeconds = 94;
    }

    // Lays every piece on its target: the last board is solved, and after
    // the pause the congratulations window opens.
    void solveBoard() {
        for (int n = 1; n <= kPieceCount; ++n) {
            const PieceRecord& piece = state.game.piece(n);
            if (!piece.used) {
                continue;
            }
            program->board().piecePress(n, QPoint(), false);
            program->pieceWindow(n).place().moveTo(
                cellPosition({piece.targetColumn, piece.targetRow}, mainPlace()));
            program->board().pieceDrop(n);
        }
    }

    // Finishes the package and runs the steps in the congratulations window
    // and then in the statistics window it asks for.
    void finish(std::function<void(CongratulationsWindow&)> congratulations,
                std::function<void(StatisticsWindow&)> statistics = {}) {
        ModalDriver driver;
        driver.whenOpen<CongratulationsWindow>(std::move(congratulations));
        if (statistics) {
            driver.whenOpen<StatisticsWindow>(std::move(statistics));
        }
        state.game.elapsedSeconds = 95;
        solveBoard();
        EXPECT_TRUE(QTest::qWaitFor([&] { return driver.done(); }, 5000));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; }, 5000));
    }

    void expectResultRecorded(bool byEnter) {
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        bool hiddenBoard = false;
        finish(
            [&](CongratulationsWindow& window) {
                hiddenBoard = !boardShows() && !program->pieceWindow(1).isVisible();
                EXPECT_EQ(state.game.gameMode, GameMode::None);
                // The result is stored before the window shows it.
                ASSERT_EQ(state.statistics.size(), 3u);
                const StatisticsRecord& entry = state.statistics.back();
                EXPECT_EQ(entry.packageName, QStringLiteral("Góry"));
                EXPECT_EQ(entry.playerName, QStringLiteral("Ala"));
                EXPECT_EQ(entry.time, 95);
                EXPECT_GE(entry.date, before);
                EXPECT_EQ(storage.statisticsWrites, 1);
                EXPECT_EQ(state.players.size(), 2u);
                EXPECT_EQ(storage.playersWrites, 2);  // the solved board, then without her
                if (byEnter) {
                    sendKey(&window, Qt::Key_Return);
                } else {
                    click(window.closeArea());
                }
            },
            [&](StatisticsWindow& window) {
                EXPECT_FALSE(program->congratulationsWindow().isVisible());
                // On the package just finished, though it is not the first.
                EXPECT_EQ(window.packageBox()->currentText(), QStringLiteral("Góry"));
                EXPECT_EQ(window.filter(), QStringLiteral("Góry"));
                EXPECT_EQ(namesOf(window.shownResults()), (QStringList{"Ala", "Iza"}));
                click(window.closeArea());
            });
        EXPECT_TRUE(hiddenBoard);
        ASSERT_EQ(state.players.size(), 2u);
        EXPECT_EQ(state.players[0].name, QStringLiteral("Ola"));
        EXPECT_EQ(state.players[1].name, QStringLiteral("Ewa"));
        EXPECT_EQ(state.game.currentPlayerIndex, -1);
        EXPECT_FALSE(boardShows());
    }
};

TEST_F(CongratulationsTest, SumsUpThePackageInTheLanguageInForce) {
    struct Case {
        const char* language;
        QString text;
    };
    const Case cases[] = {
        {"pl", QStringLiteral("Gracz: Ala\nZestaw: Góry\nIlość plansz: 12\nCzas pracy: 95\n\n"
                              "Twój wynik zapisano do statystyki.")},
        {"ang", QStringLiteral("Player: Ala\nPackage: Góry\nQuantity boards: 12\nTime: 95\n\n"
                               "You write to statistics.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        state.settings.languageCode = QString::fromLatin1(c.language);
        if (state.players.size() < 3) {  // Ala finished in the case before
            state.players.insert(state.players.begin() + 1,
                                 {QStringLiteral("Ala"), QStringLiteral("Góry"), 11, 90, {}});
            playAsPlayer(1);
        }
        finish(
            [&](CongratulationsWindow& window) {
                EXPECT_EQ(window.windowTitle(), QStringLiteral("Tavora congratulations"));
                EXPECT_EQ(window.size(), QSize(263, 297));
                EXPECT_EQ(window.place().place(), mainPlace() + QPoint(333, 138));
                EXPECT_EQ(window.shownText(), c.text);
                EXPECT_EQ(window.textLabel()->geometry().topLeft(), QPoint(40, 120));
                // The closing sentence fits whole.
                const QStringList lines = c.text.split(QLatin1Char('\n'));
                EXPECT_LE(window.textLabel()->fontMetrics().horizontalAdvance(lines.back()),
                          window.textLabel()->width());
                // Escape, Alt+F4 and a close request leave it open.
                sendKey(&window, Qt::Key_Escape);
                sendKey(&window, Qt::Key_F4, Qt::AltModifier);
                window.close();
                EXPECT_TRUE(window.isVisible());
                sendKey(&window, Qt::Key_Return);
            },
            [](StatisticsWindow& window) { sendKey(&window, Qt::Key_Escape); });
    }
}

// The result is recorded and written, the player removed and the players
// file written, in that order, before the window opens; closing it by Enter
// or by the Close area opens the statistics window on the package just
// finished.
TEST_F(CongratulationsTest, EnterRecordsTheResultAndOpensItsStatistics) {
    expectResultRecorded(true);
}

TEST_F(CongratulationsTest, TheCloseAreaRecordsTheResultAndOpensItsStatistics) {
    expectResultRecorded(false);
}

// The finished player was removed only in memory: a crash before the next
// write brought him back to continue a package he had finished.
TEST_F(CongratulationsTest, TheFinishedPlayerIsGoneFromTheFileAndTheContinueList) {
    int playersWrittenWith = -1;
    storage.onWritePlayers = [&] { playersWrittenWith = static_cast<int>(state.players.size()); };
    finish([](CongratulationsWindow& window) { sendKey(&window, Qt::Key_Enter); },
           [](StatisticsWindow& window) { sendKey(&window, Qt::Key_Escape); });
    EXPECT_EQ(playersWrittenWith, 2);

    ModalDriver driver;
    driver.whenOpen<ContinueWindow>([](ContinueWindow& window) {
        EXPECT_EQ(window.playerList().textRows(), (QStringList{"Ola", "Ewa"}));
        sendKey(&window, Qt::Key_Escape);
    });
    emit program->mainWindow().menuStripClicked(1);
    click(program->menu().entry(MenuEntry::Continue));
    EXPECT_TRUE(driver.done());
}

}  // namespace
}  // namespace tavora
