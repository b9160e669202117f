/*
 * Checks that decodeRowText turns one row's text into the ten cell values of a board row. Each
 * case pairs a row text with its expected values, and PrintTo names the case by that text in gtest
 * listings.
 */
#include <gtest/gtest.h>

#include <QString>
#include <array>
#include <ostream>

#include "data/board.h"

namespace tavora {
namespace {

using Row = std::array<int32_t, kGridColumns>;
// Expected value of a cell outside the board, written as one letter so the rows of the case table
// line up.
constexpr int E = kEmptyCell;

struct DecodeCase {
    const char* text;
    Row expected;
};

// Named by its text in test listings.
void PrintTo(const DecodeCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class DecodeRowTextTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeRowTextTest, GivesTheCellValuesOfTheRow) {
    EXPECT_EQ(decodeRowText(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

// Letters 'a' to 'j' are expected to give 1 to 10, and any other character gives E. Rows that open
// with 'p', 'm', 'n', 's' or 'u' are expected wholly outside the board, even where later letters
// would count on their own.
INSTANTIATE_TEST_SUITE_P(
    Rows, DecodeRowTextTest,
    ::testing::Values(DecodeCase{"abcdefghij", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                      DecodeCase{"kkkkkkkkkk", {E, E, E, E, E, E, E, E, E, E}},
                      DecodeCase{"pabcdefghi", {E, E, E, E, E, E, E, E, E, E}},
                      DecodeCase{"m", {E, E, E, E, E, E, E, E, E, E}},
                      DecodeCase{"nbbbbbbbbb", {E, E, E, E, E, E, E, E, E, E}},
                      DecodeCase{"sa", {E, E, E, E, E, E, E, E, E, E}},
                      DecodeCase{"uuuuuuuuuu", {E, E, E, E, E, E, E, E, E, E}},
                      DecodeCase{"Abcdefghij", {E, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                      DecodeCase{"aakkxyz?!ą", {1, 1, E, E, E, E, E, E, E, E}},
                      // A short row leaves its missing columns outside the board.
                      DecodeCase{"abc", {1, 2, 3, E, E, E, E, E, E, E}},
                      DecodeCase{"", {E, E, E, E, E, E, E, E, E, E}},
                      // Only the first ten characters count.
                      DecodeCase{"kkkkkkkkkkaaaa", {E, E, E, E, E, E, E, E, E, E}}));

}  // namespace
}  // namespace tavora
