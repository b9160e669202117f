/*
 * Checks the records window, which lists for each board of a package how often the chosen player,
 * or random play, solved it, with the best and last times. The fixture starts a player game in the
 * first of two packages. Each test fills state.history through solved(), then opens the window
 * with F3 from the main window. It then reads the window's owner, package and board rows, its two
 * drop-down boxes and the pictures of its chart and table. The steps given to open must close the
 * window, by Escape, Return or closeRecords.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QFontMetrics>
#include <QImage>

#include "game/piece_window.h"
#include "look/appearance.h"
#include "platform/window_place.h"
#include "tests/ui/program_fixture.h"
#include "ui/menu_window.h"
#include "ui/records_window.h"
#include "ui/statistics_window.h"
#include "ui/window_layout.h"
#include "widgets/drop_down_box.h"
#include "widgets/image_view.h"

namespace tavora {
namespace {

// The records window opened with F3 during a player game of Ola in
// "Zestaw A" (three boards), at her second board.
class RecordsTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        addPackage(QStringLiteral("Zestaw A"), 3);
        addPackage(QStringLiteral("Zestaw B"), 2);
        state.players.push_back({QStringLiteral("Ola"), QStringLiteral("Zestaw A"), 1, 30, {}});
        playAsPlayer(0);
    }

    // Adds one solve to the history. A player of "?" stands for random play: the record gets an
    // empty name and its last field set. Board index n is named "Plansza n+1", so board 0 gives
    // "Plansza 1". The minute orders the solves in time, so a later minute is a later solve.
    void solved(const char* player, const char* package, int board, int seconds, int minute) {
        const QString name = QString::fromUtf8(player);
        state.history.push_back({name == u'?' ? QString() : name, QString::fromUtf8(package), board,
                                 QStringLiteral("Plansza %1").arg(board + 1), seconds,
                                 QDateTime(QDate(2024, 5, 6), QTime(12, minute)), name == u'?'});
    }

    void open(std::function<void(RecordsWindow&)> steps) {
        ModalDriver driver;
        driver.whenOpen<RecordsWindow>(std::move(steps));
        // F3 must be taken by the main window; the driver then runs the steps inside the modal
        // records window.
        EXPECT_TRUE(sendKey(&program->mainWindow(), Qt::Key_F3));
        EXPECT_TRUE(driver.done());
        EXPECT_FALSE(program->recordsWindow().isVisible());
    }

    static QStringList items(DropDownBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i) {
            texts << box->itemText(i);
        }
        return texts;
    }

    // How many pixels of the surface have the colour.
    static int pixelsOf(QWidget* surface, QColor colour) {
        // The surface is cast to ImageView so its drawn image can be read directly; only exact
        // colour matches are counted.
        const QImage& image = static_cast<ImageView*>(surface)->image();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += image.pixelColor(x, y) == colour ? 1 : 0;
            }
        }
        return count;
    }
};

// Of the six solves, only the current player's three in the package in play count. Board 0 shows 3
// solves, best 41, and last 45, the one at minute 3. Solves in the other package, by another
// player or in random play are left out of the rows, though they fill the two boxes, random play
// last.
TEST_F(RecordsTest, F3ShowsThePlayersBoardsOfThePackageInPlayWithBestLastAndSolves) {
    solved("Ola", "Zestaw A", 0, 50, 1);
    solved("Ola", "Zestaw A", 0, 41, 2);
    solved("Ola", "Zestaw A", 0, 45, 3);
    solved("Ola", "Zestaw B", 1, 9, 4);
    solved("Ewa", "Zestaw A", 0, 5, 5);
    solved("?", "Zestaw A", 2, 7, 6);
    open([this](RecordsWindow& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Tavora records"));
        EXPECT_EQ(window.size(), QSize(620, 510));
        EXPECT_EQ(window.place().place(), mainPlace() + kRecordsOffset);
        EXPECT_FALSE(boardShows());
        EXPECT_EQ(items(window.ownerBox()), (QStringList{"Ola", "Ewa", "Gra losowa"}));
        EXPECT_EQ(window.owner(), (RecordsOwner{QStringLiteral("Ola"), false}));
        EXPECT_EQ(items(window.packageBox()), (QStringList{"Zestaw A", "Zestaw B"}));
        EXPECT_EQ(window.package(), QStringLiteral("Zestaw A"));
        EXPECT_EQ(window.boards(),
                  (std::vector<BoardRecords>{{0, u"Plansza 1"_qs, 3, 41, 45},
                                             {1, u"Plansza 2"_qs, 0, std::nullopt, std::nullopt},
                                             {2, u"Plansza 3"_qs, 0, std::nullopt, std::nullopt}}));
        EXPECT_TRUE(window.ownerBox()->hasFocus());
        // The chart draws the best time's bar in the skin's colour.
        EXPECT_GT(pixelsOf(window.chartSurface(), program->appearance().frameColour()), 20);
        sendKey(&window, Qt::Key_Escape);
    });
    EXPECT_TRUE(boardShows());
}

TEST_F(RecordsTest, ThePaleFrameColourOfASkinIsDarkenedForTheChart) {
    solved("Ola", "Zestaw A", 0, 50, 1);
    Appearance& look = program->appearance();
    look.setSkin(look.pictures(), QColor(255, 255, 0));  // yellow: hardly seen on white
    open([](RecordsWindow& window) {
        const QImage& chart = static_cast<ImageView*>(window.chartSurface())->image();
        // The best time's bar: the middle of the first board's slot, low down.
        int dark = 0;
        // Scans a row 30 pixels above the bottom across the first sixth of the width. It counts
        // pixels of a yellow hue (50 to 70) that are also dark.
        for (int x = 0; x < chart.width() / 6; ++x) {
            const QColor pixel = chart.pixelColor(x, chart.height() - 30);
            // Pure yellow has luminance (299·255 + 587·255)/1000 = 225, above the limit of 150, so
            // only a darkened shade of that hue is counted.
            const int luminance =
                (299 * pixel.red() + 587 * pixel.green() + 114 * pixel.blue()) / 1000;
            dark += pixel.hue() >= 50 && pixel.hue() <= 70 && luminance <= 150 ? 1 : 0;
        }
        EXPECT_GT(dark, 3);
        window.closeRecords();
    });
}

// Choosing the second owner, random play, also switches to the package its solves are in. Board 1
// there shows 2 solves, best 7 and last 12, the later of the two.
TEST_F(RecordsTest, ChoosingAnotherPlayerOrPackageShowsTheirRecords) {
    solved("Ola", "Zestaw A", 0, 50, 1);
    solved("?", "Zestaw B", 1, 7, 6);
    solved("?", "Zestaw B", 1, 12, 7);
    open([](RecordsWindow& window) {
        window.ownerBox()->setCurrentIndex(1);
        EXPECT_EQ(window.owner(), (RecordsOwner{QString(), true}));
        EXPECT_EQ(window.package(), QStringLiteral("Zestaw B"));
        ASSERT_EQ(window.boards().size(), 2u);
        EXPECT_EQ(window.boards()[1], (BoardRecords{1, u"Plansza 2"_qs, 2, 7, 12}));
        sendKey(&window, Qt::Key_Return);
    });
}

// With no history, the owner is still the current player and the package the one in play, with
// every board at zero solves.
TEST_F(RecordsTest, ANewPlayerWithoutASolveSeesHisPackageEmpty) {
    open([](RecordsWindow& window) {
        EXPECT_EQ(window.owner(), (RecordsOwner{QStringLiteral("Ola"), false}));
        EXPECT_EQ(window.package(), QStringLiteral("Zestaw A"));
        ASSERT_EQ(window.boards().size(), 3u);
        EXPECT_EQ(window.boards()[0].solves, 0);
        window.closeRecords();
    });
}

// Thirty boards are more than the table shows at once. PageDown moves one page of
// kRecordsTableRows, End stops one page before the end, and Home returns to 0. One wheel notch
// towards the user moves three rows.
TEST_F(RecordsTest, LongPackagesScrollByPageAndLongNamesAreShortened) {
    addPackage(QStringLiteral("Długi"), 30);
    storage.packages.at(state.packages.back().filePath).boards[0].name =
        QStringLiteral("Bardzo długa nazwa planszy, która się nie mieści w swoim miejscu tabeli");
    solved("Ola", "Długi", 0, 10, 1);
    open([](RecordsWindow& window) {
        window.packageBox()->setCurrentIndex(1);
        ASSERT_EQ(window.package(), QStringLiteral("Długi"));
        ASSERT_EQ(window.boards().size(), 30u);
        // Taken while the first row, the one with the long name, is at the top; its drawing is
        // checked further down.
        const QImage before = static_cast<ImageView*>(window.tableSurface())->image();
        sendKey(&window, Qt::Key_PageDown);
        EXPECT_EQ(window.firstRow(), kRecordsTableRows);
        sendKey(&window, Qt::Key_End);
        EXPECT_EQ(window.firstRow(), 30 - kRecordsTableRows);
        sendKey(&window, Qt::Key_Home);
        EXPECT_EQ(window.firstRow(), 0);
        turnWheel(&window, -120, kRecordsTable.center());
        EXPECT_EQ(window.firstRow(), 3);
        // The long name ends before the best time's column: nothing drawn
        // between them on its row.
        const QFontMetrics metrics(captionFont());
        bool inked = false;
        // The gap is measured back from kRecordsBestRight. It starts just left of where the widest
        // time, 00:00:00, would begin and ends just left of the drawn best time, 0:10. No ink
        // there means the name was cut short before the gap.
        for (int x = kRecordsBestRight - metrics.horizontalAdvance(u"00:00:00"_qs) - 4;
             x < kRecordsBestRight - metrics.horizontalAdvance(u"0:10"_qs) - 1; ++x) {
            for (int y = kTextTop; y < kTextTop + kTextRowHeight; ++y) {
                inked = inked || before.pixelColor(x, y) != QColor(Qt::white);
            }
        }
        EXPECT_FALSE(inked);
        window.closeRecords();
    });
}

// The statistics window's records area opens the records window at the statistics' package.
// Closing the records returns to the statistics, which the last handler closes. The handlers are
// registered in the order the windows are expected to open.
TEST_F(RecordsTest, TheStatisticsWindowOpensTheRecordsOfItsPackage) {
    state.statistics.push_back({QStringLiteral("Zestaw B"), QStringLiteral("Ola"), 99, {}});
    solved("Ola", "Zestaw B", 0, 10, 1);
    ModalDriver driver;
    driver.whenOpen<StatisticsWindow>(
        [](StatisticsWindow& window) { click(window.recordsArea()); });
    driver.whenOpen<RecordsWindow>([](RecordsWindow& window) {
        EXPECT_EQ(window.package(), QStringLiteral("Zestaw B"));
        window.closeRecords();
    });
    // Back in the statistics after the records.
    driver.whenOpen<StatisticsWindow>([](StatisticsWindow& window) { window.closeStatistics(); });
    emit program->mainWindow().menuStripClicked(1);
    click(program->menu().entry(MenuEntry::Statistics));
    EXPECT_TRUE(driver.done());
    EXPECT_FALSE(program->statisticsWindow().isVisible());
}

// After the language changes, the owner box names random play in English.
TEST_F(RecordsTest, FollowsTheLanguageInItsOwnWords) {
    solved("?", "Zestaw A", 0, 10, 1);
    program->setLanguage(QStringLiteral("ang"));
    open([](RecordsWindow& window) {
        EXPECT_TRUE(items(window.ownerBox()).contains(QStringLiteral("Random play")));
        window.closeRecords();
    });
}

}  // namespace
}  // namespace tavora
