// Feeds arbitrary bytes to the "about.txt" reader of skins and piece sets:
// split the lines, look the keys up and read the colour, as listing does.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "data/about_text.h"
#include "data/skin_colour.h"
#include "look/piece_set_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tavora;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = aboutTextLines(bytes);
    for (const QString& line : lines) {
        // Line ends and everything from the first NUL are never part of a line.
        if (line.contains(u'\r') || line.contains(u'\n') || line.contains(QChar(0))) {
            __builtin_trap();
        }
    }
    for (const char16_t* key : {u"Name", u"Autor", u"Data", u"File"}) {
        (void)aboutValue(lines, key);
    }
    const QString colour = aboutValue(lines, u"Kolor");
    if (const std::optional<SkinColour> parsed = parseSkinColour(colour)) {
        // A colour read from decimal text reads back the same.
        const std::optional<SkinColour> again = parseSkinColour(QString::number(parsed->code));
        if (!again || again->code != parsed->code) {
            __builtin_trap();
        }
    }
    (void)pieceSetPreviewEntry(aboutValue(lines, u"File"));
    return 0;
}
