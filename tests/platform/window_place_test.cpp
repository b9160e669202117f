/*
 * Tests PlaceRule, which decides whether to believe a window position the window system reports,
 * on a clock the fixture sets by hand, and WindowPlace, which keeps the place it gave and moves
 * the widget there.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "platform/window_place.h"

namespace tavora {
namespace {

// The rule on a clock the test turns by hand.
class PlaceRuleTest : public ::testing::Test {
protected:
    qint64 now = 10'000;
    // The clock lambda reads `now` through this, so a test moves the rule's time just by assigning
    // to now.
    PlaceRule rule{[this] { return now; }};
};

TEST_F(PlaceRuleTest, ReportsSoonAfterTheProgramsOwnMoveAreNotBelieved) {
    struct Case {
        const char* what;
        qint64 after;  // milliseconds after the program's own move
        QPoint reported;
        bool believed;
    };
    const Case cases[] = {
        {"the window system confirming the move", 0, QPoint(300, 200), false},
        {"just before the move settles", PlaceRule::kOwnMoveSettleMs - 1, QPoint(300, 200), false},
        {"once the move has settled", PlaceRule::kOwnMoveSettleMs, QPoint(300, 200), true},
        {"a move from outside long after", 5'000, QPoint(10, 20), true},
        {"the misreported corner, however late", 5'000, QPoint(0, 0), false},
    };
    for (const Case& c : cases) {
        // Each case resets the clock and makes a fresh own move, so the cases do not depend on
        // each other.
        now = 10'000;
        rule.ownMove();
        now += c.after;
        EXPECT_EQ(rule.believes(c.reported), c.believed) << c.what;
    }
}

TEST_F(PlaceRuleTest, BeforeAnyOwnMoveEveryReportButTheCornerIsBelieved) {
    // Without any own move only (0, 0) is refused.
    EXPECT_TRUE(rule.believes(QPoint(5, 5)));
    EXPECT_FALSE(rule.believes(QPoint(0, 0)));
}

TEST(WindowPlace, KeepsThePlaceItGaveAndMovesTheWindowThere) {
    QWidget window;
    qint64 now = 0;
    WindowPlace place(&window, [&now] { return now; });
    place.moveTo(QPoint(120, 80));
    // moveBy shifts the kept place: (120 + 5, 80 − 3) = (125, 77).
    place.moveBy(QPoint(5, -3));
    EXPECT_EQ(place.place(), QPoint(125, 77));
    EXPECT_EQ(window.pos(), QPoint(125, 77));
}

}  // namespace
}  // namespace tavora
