/*
 * Checks the Windows-1250 conversions against glibc's iconv and against fixed text: decoding of
 * each byte, round trips, refusal of characters outside the code page, and case-insensitive
 * comparison and hashing done through the code page's upper case.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>

#include "data/text_codec.h"

namespace tavora {
namespace {

// glibc's own CP1250 conversion, for one byte; -1 where it has no character.
int iconvCharOf(unsigned char byte) {
    // A failed open gives -2 rather than -1, so the test can stop with a clear message instead of
    // counting every byte as undefined.
    iconv_t cd = iconv_open("UTF-16LE", "CP1250");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return -2;
    }
    char in[1] = {static_cast<char>(byte)};
    char out[4] = {};
    char* inPtr = in;
    char* outPtr = out;
    size_t inLeft = 1;
    size_t outLeft = sizeof(out);
    const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // A defined byte yields exactly one UTF-16 unit, so two of the four output bytes are used; an
    // iconv error or any other amount counts as no character.
    if (done == static_cast<size_t>(-1) || outLeft != 2) {
        return -1;
    }
    // UTF-16LE puts the low byte first.
    return static_cast<unsigned char>(out[0]) | (static_cast<unsigned char>(out[1]) << 8);
}

TEST(TextCodec, AgreesWithGlibcOnEveryByte) {
    ASSERT_NE(iconvCharOf('A'), -2) << "glibc has no CP1250 converter";
    int undefined = 0;
    for (int b = 0; b < 256; ++b) {
        const int expected = iconvCharOf(static_cast<unsigned char>(b));
        const QChar ours = windows1250ToChar(static_cast<unsigned char>(b));
        if (expected < 0) {
            // The bytes the code page leaves undefined read as C1 controls.
            ++undefined;
            // For such a byte the expected character is the one whose code equals the byte's
            // value.
            EXPECT_EQ(ours.unicode(), b) << "byte " << b;
        } else {
            EXPECT_EQ(ours.unicode(), expected) << "byte " << b;
        }
    }
    // The number of bytes iconv leaves undefined is fixed at five, so a change in which bytes take
    // the fallback shows up here as well as byte by byte.
    EXPECT_EQ(undefined, 5);
}

TEST(TextCodec, EveryByteSurvivesTheRoundTrip) {
    // All 256 byte values in order, so the round trip also covers the bytes that decode as C1
    // controls.
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b) {
        all[b] = static_cast<char>(b);
    }
    const QString text = fromWindows1250(all);
    EXPECT_TRUE(isWindows1250Encodable(text));
    EXPECT_EQ(toWindows1250(text), all);
}

TEST(TextCodec, PolishLettersHaveTheirBytes) {
    const QString polish = QStringLiteral("zażółć gęślą jaźń ZAŻÓŁĆ");
    EXPECT_EQ(toWindows1250(polish),
              QByteArray("za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1 ZA\xaf\xd3\xa3\xc6"));
    EXPECT_EQ(fromWindows1250(toWindows1250(polish)), polish);
}

TEST(TextCodec, CharactersOutsideTheCodePageAreRefused) {
    EXPECT_FALSE(isWindows1250Encodable(QStringLiteral("日本")));
    EXPECT_FALSE(isWindows1250Encodable(QStringLiteral("ñ")));     // not in Windows-1250
    EXPECT_FALSE(isWindows1250Encodable(QString(QChar(0xD83D))));  // a lone surrogate
    // Each character outside the code page is written as one '?'.
    EXPECT_EQ(toWindows1250(QStringLiteral("a日b")), QByteArray("a?b"));
    EXPECT_TRUE(isWindows1250Encodable(QStringLiteral("Łódź €")));
}

TEST(TextCodec, ComparesWithoutRegardToCaseIncludingPolishLetters) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    // Comparison goes character by character, so ß is never widened to SS. Two empty strings are
    // equal.
    const Case cases[] = {
        {"Plan0", "PLAN0", true},
        {"w10", "W10", true},
        {"żółw", "ŻÓŁW", true},
        {"ąę", "ĄĘ", true},
        {"oknoUstawieniapl", "OKNOUSTAWIENIAPL", true},
        {"abc", "abd", false},
        {"abc", "abcd", false},
        {"ß", "SS", false},
        {"", "", true},
    };
    for (const Case& c : cases) {
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        EXPECT_EQ(equalsNoCase(a, b), c.equal) << c.a << " / " << c.b;
        // Name indexes rely on equal names hashing equally.
        if (c.equal) {
            EXPECT_EQ(hashNoCase(a), hashNoCase(b)) << c.a << " / " << c.b;
        }
    }
    // Characters the code page cannot hold all compare, and hash, as '?'.
    EXPECT_TRUE(equalsNoCase(u"a日", u"A本"));
    EXPECT_EQ(hashNoCase(u"a日"), hashNoCase(u"A本"));
    // Upper case goes through the code page, so ź and ł map to their own capitals.
    EXPECT_EQ(upperThroughWindows1250(QStringLiteral("źdźbło")), QStringLiteral("ŹDŹBŁO"));
}

}  // namespace
}  // namespace tavora
