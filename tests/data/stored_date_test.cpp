/*
 * Tests readStoredDate, which reads a date stored as text. It is given the system's short date
 * format and falls back to other common layouts when that format does not match. It also tests
 * storedDateText, which writes a date in a given format. Each DateCase row runs as its own
 * parameterised test.
 */
#include <gtest/gtest.h>

#include "data/stored_date.h"

namespace tavora {
namespace {

struct DateCase {
    const char* format;  // the system's short date format at reading
    const char* text;    // as stored
    QDate expected;      // invalid: no date
};

// Named by its format and text in test listings.
void PrintTo(const DateCase& c, std::ostream* out) {
    *out << c.format << " | " << c.text;
}

class StoredDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(StoredDateTest, ReadsLeniently) {
    const DateCase& c = GetParam();
    EXPECT_EQ(readStoredDate(QString::fromUtf8(c.text), QString::fromLatin1(c.format)), c.expected)
        << c.format << " | " << c.text;
}

const QDate kMarch15(2012, 3, 15);

// Cases worth noting: two-digit years land in this century, so 99 reads as 2099. 13/13/13 fails
// because no order of its parts gives a month. An empty format still reads ISO text, and
// surrounding spaces are ignored. A text repeating a valid date many times is refused rather than
// read from its first date.
INSTANTIATE_TEST_SUITE_P(
    Formats, StoredDateTest,
    ::testing::Values(
        // The format it was written in.
        DateCase{"d.MM.yyyy", "15.03.2012", kMarch15}, DateCase{"M/d/yy", "3/15/12", kMarch15},
        DateCase{"dd.MM.yy", "15.03.99", QDate(2099, 3, 15)},
        DateCase{"d MMM yyyy", "15 Mar 2012", kMarch15},
        DateCase{"yyyy. MM. dd.", "2012. 03. 15.", kMarch15},
        // Written under other regional settings.
        DateCase{"M/d/yy", "2012-03-15", kMarch15}, DateCase{"M/d/yy", "15.03.2012", kMarch15},
        DateCase{"d MMM yyyy", "15.3.2012", kMarch15},
        DateCase{"yyyy-MM-dd", "15/3/2012", kMarch15},
        DateCase{"yyyy-MM-dd", "3/15/2012", kMarch15}, DateCase{"yyyy-MM-dd", "15.03.12", kMarch15},
        DateCase{"d.MM.yyyy", "3/15/12", kMarch15},
        // Day first wins where both would do.
        DateCase{"yyyy-MM-dd", "5/4/2012", QDate(2012, 4, 5)}, DateCase{"", "2012-03-15", kMarch15},
        DateCase{"d.MM.yyyy", " 15.03.2012 ", kMarch15},
        // No date at all.
        DateCase{"d.MM.yyyy", "", QDate()}, DateCase{"d.MM.yyyy", "jutro", QDate()},
        DateCase{"d.MM.yyyy", "31.02.2012", QDate()}, DateCase{"M/d/yy", "13/13/13", QDate()},
        DateCase{"d.MM.yyyy", "15.03.2012 15.03.2012 15.03.2012 15.03.2012 15.03.2012 15.03.2012",
                 QDate()}));

// Writing uses the format as given: MMM gives the English month abbreviation here.
TEST(StoredDateText, WritesTheGivenFormat) {
    EXPECT_EQ(storedDateText(kMarch15, QStringLiteral("d.MM.yyyy")), QStringLiteral("15.03.2012"));
    EXPECT_EQ(storedDateText(kMarch15, QStringLiteral("M/d/yy")), QStringLiteral("3/15/12"));
    EXPECT_EQ(storedDateText(kMarch15, QStringLiteral("d MMM yyyy")),
              QStringLiteral("15 Mar 2012"));
    // An empty format writes ISO yyyy-MM-dd, and an invalid date writes an empty string.
    EXPECT_EQ(storedDateText(kMarch15, QString()), QStringLiteral("2012-03-15"));
    EXPECT_EQ(storedDateText(QDate(), QStringLiteral("d.MM.yyyy")), QString());
}

}  // namespace
}  // namespace tavora
