// The "about.txt" reader of skins and piece sets on any bytes: split the
// lines, look the keys up and read the colour, as listing does. Lines hold
// no line ends and nothing after a NUL; a value is the end of a line; a
// colour read writes back in decimal and in "$" hexadecimal as the same code.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "data/about_text.h"
#include "data/skin_colour.h"
#include "look/piece_set_info.h"
#include "tests/fuzz/fuzz_check.h"

using namespace tavora;

namespace {

void checkValue(const QStringList& lines, QStringView key) {
    const QString value = aboutValue(lines, key);
    if (value.isEmpty()) {
        return;
    }
    bool found = false;
    for (const QString& line : lines) {
        found = found || line.endsWith(value);
    }
    FUZZ_CHECK(found);
}

void checkColourReadsBack(const SkinColour& colour) {
    const std::optional<SkinColour> decimal = parseSkinColour(QString::number(colour.code));
    FUZZ_CHECK(decimal && decimal->code == colour.code);
    const QString hex = u'$' + QString::number(static_cast<uint32_t>(colour.code), 16);
    const std::optional<SkinColour> hexadecimal = parseSkinColour(hex);
    FUZZ_CHECK(hexadecimal && hexadecimal->code == colour.code);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = aboutTextLines(bytes);
    qsizetype endings = 0;
    for (char c : bytes.left(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0'))) {
        endings += c == '\r' || c == '\n' ? 1 : 0;
    }
    FUZZ_CHECK(lines.size() <= endings + 1);
    for (const QString& line : lines) {
        // Line ends and everything from the first NUL are never part of a line.
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n') && !line.contains(QChar(0)));
    }
    for (const char16_t* key : {u"Name", u"Autor", u"Data", u"File", u"Kolor"}) {
        checkValue(lines, key);
    }
    if (const std::optional<SkinColour> colour = parseSkinColour(aboutValue(lines, u"Kolor"))) {
        checkColourReadsBack(*colour);
    }
    // Any line may be a colour as the skin author wrote it.
    for (const QString& line : lines) {
        if (const std::optional<SkinColour> colour = parseSkinColour(line)) {
            checkColourReadsBack(*colour);
        }
    }
    const QString preview = pieceSetPreviewEntry(aboutValue(lines, u"File"));
    FUZZ_CHECK(preview.endsWith(QStringLiteral("m.jpg")));
    return 0;
}
