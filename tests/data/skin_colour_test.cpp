/*
 * Tests parseSkinColour, which turns a colour name with the cl prefix in any letter case, a $
 * hexadecimal value or a signed decimal into a SkinColour holding a 32-bit code, and refuses any
 * other text. It also tests the SkinColour queries that tell a plain colour from a system colour
 * and from clNone.
 */
#include <gtest/gtest.h>

#include "data/skin_colour.h"
#include "tests/pictures/pak_test_support.h"

namespace tavora {
namespace {

// One input text and the code it must give; an empty code means the text must be refused.
struct ColourCase {
    const char* text;
    std::optional<int32_t> code;
};

// The code given by clBtnFace, by $FF00000F and by -16777201, which is the same 32 bits read as a
// signed number.
constexpr int32_t kBtnFace = static_cast<int32_t>(0xFF00000Fu);

TEST(SkinColour, ReadsColourNamesInAnyCaseAndIntegers) {
    // Bounds shown by the cases: a decimal must fit in int32, so 2147483648 fails. A $ value must
    // fit in 32 bits however many leading zeros it has, so $00000000FF passes and $100000000
    // fails. Leading spaces pass before a number but not before a name, and trailing spaces never
    // pass.
    const ColourCase cases[] = {
        {"clBlack", 0x000000},
        {"clRed", 0x0000FF},
        {"CLRED", 0x0000FF},
        {"clwhite", 0xFFFFFF},
        {"clNavy", 0x800000},
        {"clCream", 0xF0FBFF},
        {"clBtnFace", kBtnFace},
        {"clbtnface", kBtnFace},
        {"clWindow", static_cast<int32_t>(0xFF000005u)},
        {"cl3DDkShadow", static_cast<int32_t>(0xFF000015u)},
        {"clNone", 0x1FFFFFFF},
        {"clDefault", 0x20000000},
        // Hexadecimal after "$" is 0x00BBGGRR: "$0000FF" is red.
        {"$0000FF", 0x0000FF},
        {"$2b5a8a", 0x2B5A8A},
        {"$FF00000F", kBtnFace},
        {"$00000000FF", 0xFF},
        {"255", 255},
        {"0", 0},
        {"+7", 7},
        {"-1", -1},
        {"-16777201", kBtnFace},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"  12", 12},
        // Anything else is no colour.
        {"", std::nullopt},
        {"red", std::nullopt},
        {"clBlack ", std::nullopt},
        {" clBlack", std::nullopt},
        {"cl Black", std::nullopt},
        {"12 ", std::nullopt},
        {"12a", std::nullopt},
        {"1e3", std::nullopt},
        {"$", std::nullopt},
        {"-", std::nullopt},
        {"$G0", std::nullopt},
        {"0x10", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"$100000000", std::nullopt},
    };
    for (const ColourCase& c : cases) {
        const std::optional<SkinColour> colour = parseSkinColour(QString::fromLatin1(c.text));
        // ASSERT stops at the first case whose acceptance is wrong, before *c.code could be read
        // from an empty optional.
        ASSERT_EQ(colour.has_value(), c.code.has_value()) << '"' << c.text << '"';
        if (colour) {
            EXPECT_EQ(colour->code, *c.code) << '"' << c.text << '"';
        }
    }
}

TEST(SkinColour, TellsPlainColoursFromSystemColours) {
    const SkinColour red = *parseSkinColour(u"$0000FF");
    // The code is 0x00BBGGRR, so $0000FF gives red 255 with no green or blue.
    EXPECT_FALSE(red.isSystem());
    EXPECT_EQ(red.red(), 255);
    EXPECT_EQ(red.green(), 0);
    EXPECT_EQ(red.blue(), 0);

    const SkinColour face = *parseSkinColour(u"clBtnFace");
    EXPECT_TRUE(face.isSystem());
    // systemIndex gives the enum's value, and systemColour builds a SkinColour equal to the parsed
    // name.
    EXPECT_EQ(face.systemIndex(), static_cast<int>(SystemColour::BtnFace));
    EXPECT_EQ(face, systemColour(SystemColour::BtnFace));

    EXPECT_TRUE(parseSkinColour(u"clNone")->isNone());
    // clNone is a kind of its own: isNone holds while isSystem does not.
    EXPECT_FALSE(parseSkinColour(u"clNone")->isSystem());
}

}  // namespace
}  // namespace tavora
