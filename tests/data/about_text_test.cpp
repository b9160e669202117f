#include <gtest/gtest.h>

#include "data/about_text.h"
#include "tests/pictures/pak_test_support.h"

namespace tavora {
namespace {

struct LinesCase {
    QByteArray text;
    QStringList lines;
};

TEST(AboutText, SplitsLinesAtCrLfCrOrLfAndStopsAtTheFirstNul) {
    const LinesCase cases[] = {
        {"Name=A\r\nKolor=1", {"Name=A", "Kolor=1"}},
        {"Name=A\rKolor=1\r", {"Name=A", "Kolor=1"}},
        {"Name=A\nKolor=1\n", {"Name=A", "Kolor=1"}},
        // LF CR is two endings, so an empty line stands between.
        {"Name=A\n\rKolor=1", {"Name=A", "", "Kolor=1"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"", {}},
        {QByteArray("\0Name=A", 7), {}},
        {QByteArray("Name=A\0\r\nKolor=1", 16), {"Name=A"}},
        // Windows-1250 bytes: 0xF3 is "ó", 0xA3 is "Ł".
        {"Name=Sk\xF3rka \xA3", {QStringLiteral("Name=Skórka Ł")}},
    };
    for (const LinesCase& c : cases) {
        EXPECT_EQ(aboutTextLines(c.text), c.lines) << c.text.toStdString();
    }
}

struct ValueCase {
    QStringList lines;
    const char16_t* key;
    QString value;
};

TEST(AboutText, FindsAKeyAsWrittenBeforeTheFirstEqualsSign) {
    const ValueCase cases[] = {
        {{"Name=Ivory"}, u"Name", "Ivory"},
        {{"NAME=Ivory"}, u"name", "Ivory"},
        // Nothing is trimmed: a blank before "=" makes another key.
        {{"Name =Ivory"}, u"Name", ""},
        {{"Name =Ivory"}, u"Name ", "Ivory"},
        {{" Name=Ivory"}, u"Name", ""},
        {{"Name= Ivory "}, u"Name", " Ivory "},
        // The first "=" splits; the first matching line wins.
        {{"Name=a=b"}, u"Name", "a=b"},
        {{"Name=first", "Name=second"}, u"Name", "first"},
        {{"Name", "Autor=x"}, u"Name", ""},
        {{"Autor=x"}, u"Kolor", ""},
        {{"Name="}, u"Name", ""},
        // Letters beyond ASCII compare without case as Windows-1250 does.
        {{QStringLiteral("ŁADNE=tak")}, u"ładne", "tak"},
    };
    for (const ValueCase& c : cases) {
        EXPECT_EQ(aboutValue(c.lines, c.key), c.value)
            << c.lines.join('|').toStdString() << " / " << QString::fromUtf16(c.key).toStdString();
    }
}

}  // namespace
}  // namespace tavora
