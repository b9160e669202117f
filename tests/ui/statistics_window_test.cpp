/*
 * Tests of the statistics window, opened from the menu during a game as a player. Each test stores
 * statistics entries with add, then open shows the window and runs the test's steps while it is
 * up, and checks afterwards that it closed. SetUp adds one package and one player and starts a
 * game as that player, so the board is showing before each test begins. The checks cover where the
 * window sits, how the package box groups and lists names, the order of results, and pixel scans
 * of the drawn rows.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

#include "game/piece_window.h"
#include "platform/window_place.h"
#include "tests/ui/program_fixture.h"
#include "ui/menu_window.h"
#include "ui/statistics_window.h"
#include "ui/window_layout.h"
#include "widgets/drop_down_box.h"
#include "widgets/scroll_bar.h"

namespace tavora {
namespace {

// The statistics window opened from the menu during a player game.
class StatisticsTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        addPackage(QStringLiteral("Zestaw A"), 2);
        state.players.push_back({QStringLiteral("Ola"), QStringLiteral("Zestaw A"), 1, 30, {}});
        // Index 0 is the only player pushed just above.
        playAsPlayer(0);
    }

    // Entries are appended as given, so the order of add calls is the stored order that ties in
    // time must keep; the text is converted from UTF-8 so the Polish letters in the literals
    // survive.
    void add(const char* package, const char* player, int time) {
        state.statistics.push_back(
            {QString::fromUtf8(package), QString::fromUtf8(player), time, {}});
    }

    void open(std::function<void(StatisticsWindow&)> steps) {
        // The driver is armed before the menu is clicked so it is waiting when the window opens;
        // the steps must close the window themselves, or done() fails and the window stays
        // visible.
        ModalDriver driver;
        driver.whenOpen<StatisticsWindow>(std::move(steps));
        // Strip entry 1 opens the menu that holds the Statistics entry.
        emit program->mainWindow().menuStripClicked(1);
        click(program->menu().entry(MenuEntry::Statistics));
        EXPECT_TRUE(driver.done());
        EXPECT_FALSE(program->statisticsWindow().isVisible());
    }

    static QStringList boxItems(StatisticsWindow& window) {
        QStringList items;
        for (int i = 0; i < window.packageBox()->count(); ++i) {
            items << window.packageBox()->itemText(i);
        }
        return items;
    }
};

TEST_F(StatisticsTest, OpensBesideTheMainWindowOnTheFirstPackage) {
    add("Zestaw B", "Ewa", 50);
    add("Zestaw A", "Ola", 40);
    open([this](StatisticsWindow& window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Tavora statistics"));
        // Size and offset are fixed pixel values, measured from the main window's place.
        EXPECT_EQ(window.size(), QSize(288, 429));
        EXPECT_EQ(window.place().place(), mainPlace() + QPoint(254, 110));
        // The board is hidden while the statistics window is open and shows again once it closes,
        // as checked after open returns.
        EXPECT_FALSE(boardShows());
        // Items follow stored order, not the alphabet: "Zestaw B" was added first, so it is item 0
        // and the first filter.
        EXPECT_EQ(boxItems(window), (QStringList{"Zestaw B", "Zestaw A"}));
        EXPECT_EQ(window.packageBox()->currentIndex(), 0);
        EXPECT_EQ(window.filter(), QStringLiteral("Zestaw B"));
        EXPECT_EQ(namesOf(window.shownResults()), QStringList{"Ewa"});
        // The panel cuts off the box's frame and arrow.
        EXPECT_EQ(window.boxPanel()->geometry(), QRect(45, 62, 156, 17));
        // Relative to its 156 by 17 panel, the 178 by 21 box spans x from -3 to 175 and y from -2
        // to 19, so 3 pixels are cut on the left, 19 on the right and 2 above and below.
        EXPECT_EQ(window.packageBox()->geometry(), QRect(-3, -2, 178, 21));
        EXPECT_FALSE(window.packageBox()->isEditable());
        click(window.closeArea());
    });
    EXPECT_TRUE(boardShows());
    EXPECT_TRUE(program->pieceWindow(1).isVisible());
}

// Names equal when case is ignored, including the Polish letters, make one item spelled as first
// stored, yet the filter keeps only entries spelled exactly like the item: "zestaw a" and "łódź"
// never show.
TEST_F(StatisticsTest, NamesDifferingInCaseAreOneItemThatShowsOnlyItsOwnEntries) {
    add("Zestaw A", "Ola", 40);
    add("zestaw a", "Ewa", 10);
    add("ŁÓDŹ", "Iza", 30);
    add("łódź", "Jan", 20);
    open([](StatisticsWindow& window) {
        EXPECT_EQ(boxItems(window), (QStringList{"Zestaw A", "ŁÓDŹ"}));
        EXPECT_EQ(namesOf(window.shownResults()), QStringList{"Ola"});
        window.packageBox()->setCurrentIndex(1);
        EXPECT_EQ(window.filter(), QStringLiteral("ŁÓDŹ"));
        EXPECT_EQ(namesOf(window.shownResults()), QStringList{"Iza"});
        sendKey(&window, Qt::Key_Escape);
    });
}

TEST_F(StatisticsTest, FastestComeFirstAndEqualTimesKeepTheirStoredOrder) {
    add("Zestaw A", "Ola", 40);
    add("Zestaw A", "Ewa", 25);
    add("Zestaw B", "Jan", 1);
    add("Zestaw A", "Iza", 40);
    add("Zestaw A", "Ala", 25);
    open([](StatisticsWindow& window) {
        // Ascending by time and stable: Ewa and Ala (25) come before Ola and Iza (40), each pair
        // in the order added, and Jan's entry in the other package is left out.
        EXPECT_EQ(namesOf(window.shownResults()), (QStringList{"Ewa", "Ala", "Ola", "Iza"}));
        sendKey(&window, Qt::Key_Return);
    });
}

TEST_F(StatisticsTest, TimesEndAtTheSameRightEdgeAndAtMostFifteenRowsAreDrawn) {
    for (int i = 0; i < 20; ++i) {
        // After sorting, rows 0 and 1 hold the two 7s and row 2 holds 12347, so row 0 and row 2
        // have times of different widths.
        add("Zestaw A", "Gracz", i < 2 ? 7 : 12345 + i);
    }
    open([](StatisticsWindow& window) {
        EXPECT_EQ(window.shownResults().size(), 15u);
        const QImage results = window.resultsSurface()->grab().toImage();
        // Rows 0 (time 7) and 2 (time 12347) end at the same edge: x = 180.
        for (const int row : {0, 2}) {
            // The bottom 4 pixel rows of each row are left out of the scan.
            const QRect band = StatisticsWindow::resultRow(row).adjusted(0, 0, 0, -4);
            int rightmost = -1;
            for (int y = band.top(); y <= band.bottom(); ++y) {
                for (int x = 120; x < results.width(); ++x) {
                    if (qGray(results.pixel(x, y)) < 128) {
                        rightmost = std::max(rightmost, x);
                    }
                }
            }
            // The darkest right edge must fall in 176 to 180 for both rows, which shows the times
            // are right-aligned whatever their digit count.
            EXPECT_GE(rightmost, 176) << row;
            EXPECT_LE(rightmost, 180) << row;
        }
        click(window.closeArea());
    });
}

// A long name ran on under the time ("...Brzęczyszczykiewic12Wiś").
TEST_F(StatisticsTest, ALongNameEndsBeforeItsTime) {
    // Equal times keep stored order, so Ala is row 0 and the long name is row 1.
    add("Zestaw A", "Ala", 12);
    add("Zestaw A", "Grzegorz Brzęczyszczykiewicz z Chrząszczyżewoszyc", 12);
    open([](StatisticsWindow& window) {
        EXPECT_EQ(namesOf(window.shownResults()).size(), 2);
        const QImage results = window.resultsSurface()->grab().toImage();
        const QRect shortRow = StatisticsWindow::resultRow(0);
        const QRect longRow = StatisticsWindow::resultRow(1);
        // The time "12" ends at x = 180, so timeLeft is where its first pixel column starts.
        const int timeLeft = 180 - QFontMetrics(captionFont()).horizontalAdvance("12");
        // From a little before the time on, both rows look the same: the time
        // alone, however long the name.
        int differing = 0;
        for (int y = 0; y < shortRow.height(); ++y) {
            // Any pixel that differs from 3 pixels before the time onward means the long name
            // reaches into the time's space.
            for (int x = timeLeft - 3; x < results.width(); ++x) {
                differing +=
                    results.pixel(x, longRow.top() + y) != results.pixel(x, shortRow.top() + y);
            }
        }
        EXPECT_EQ(differing, 0);
        // The name still fills the room it has.
        int rightmost = -1;
        for (int y = longRow.top(); y <= longRow.bottom(); ++y) {
            for (int x = 0; x < timeLeft - 3; ++x) {
                if (qGray(results.pixel(x, y)) < 128) {
                    rightmost = std::max(rightmost, x);
                }
            }
        }
        // A dark pixel within 20 pixels of the time shows the name is cut close to it, not far
        // short.
        EXPECT_GT(rightmost, timeLeft - 20);
        click(window.closeArea());
    });
}

TEST_F(StatisticsTest, TheArrowAreaDropsTheBoxDownOnlyWithMoreThanOnePackage) {
    add("Zestaw A", "Ola", 40);
    add("zestaw a", "Ewa", 10);
    open([this](StatisticsWindow& window) {
        // Both entries fall into one item, so the arrow area shows no list.
        click(window.dropDownArea());
        EXPECT_FALSE(window.packageBox()->isListShown());
        // The new package is stored while the window is open and is only seen at the next opening,
        // which then has two items.
        add("Zestaw B", "Jan", 1);
        sendKey(&window, Qt::Key_Escape);
    });
    open([](StatisticsWindow& window) {
        click(window.dropDownArea());
        EXPECT_TRUE(window.packageBox()->isListShown());
        window.packageBox()->hidePopup();
        click(window.closeArea());
    });
}

// The system's own list could open upwards over the title strip, wider than
// the box, with the system's highlight colour.
TEST_F(StatisticsTest, ThePackageListDropsBelowTheBoxAsWideAsItInTheSkinsColours) {
    for (int i = 1; i <= 25; ++i) {
        add(QStringLiteral("Zestaw %1").arg(i).toUtf8().constData(), "Ola", i);
    }
    open([](StatisticsWindow& window) {
        // Items are in stored order, so index 12 is "Zestaw 13".
        window.packageBox()->setCurrentIndex(12);
        click(window.dropDownArea());
        QWidget* list = QApplication::activePopupWidget();
        // Without a popup the steps close the window and stop, so the driver still finishes.
        EXPECT_NE(list, nullptr);
        if (list == nullptr) {
            click(window.closeArea());
            return;
        }
        // Below the box, from its left edge to past its arrow, twenty rows of
        // 13 in a one-pixel outline.
        EXPECT_EQ(list->geometry(),
                  QRect(window.place().place() + QPoint(42, 60 + 21), QSize(208, 20 * 13 + 2)));

        // White, black and the greys between; the marked row (the current
        // one) framed in the skin's frame colour, black for the built-in skin.
        const QImage shot = list->grab().toImage();
        // Counts pixels whose red, green and blue differ, leaving out the 17 rightmost columns.
        int coloured = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width() - 17; ++x) {
                const QColor c = shot.pixelColor(x, y);
                coloured += c.red() != c.green() || c.green() != c.blue();
            }
        }
        EXPECT_EQ(coloured, 0);
        // Inside the one-pixel outline the list background is white.
        EXPECT_EQ(shot.pixel(1, 1), qRgb(255, 255, 255));
        // y = 1 + 12 * 13 is the top edge of row 12, the current item, where its frame is drawn.
        EXPECT_EQ(shot.pixel(60, 1 + 12 * 13), qRgb(0, 0, 0));

        // A notch of the wheel scrolls one row.
        auto* bar = list->findChild<ScrollBar*>();
        EXPECT_NE(bar, nullptr);
        if (bar != nullptr) {
            // A delta of -120 is one notch toward the end of the list.
            turnWheel(list, -120, QPoint(50, 50));
            EXPECT_EQ(bar->position(), 1);
        }

        // The left button chooses the row under the mouse.
        const QPoint row(50, 1 + 3 * 13 + 6);
        sendMouse(list, QEvent::MouseMove, row);
        sendMouse(list, QEvent::MouseButtonPress, row);
        sendMouse(list, QEvent::MouseButtonRelease, row);
        EXPECT_EQ(window.filter(), QStringLiteral("Zestaw 5"));
        EXPECT_FALSE(list->isVisible());
        // Hiding again covers the case where the check above failed, so the close click can reach
        // the window.
        list->hide();
        click(window.closeArea());
    });
}

}  // namespace
}  // namespace tavora
