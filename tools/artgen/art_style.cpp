/*
 * Supplies the colours and typeface used for drawing: three fixed palettes, a font builder, a
 * check that the font is present, and two ten-colour tile tables. Each palette function builds its
 * Palette once, on first call, and returns a reference to that same object afterwards, so callers
 * may keep the reference. artFont and haveArtFont share the family name. haveArtFont builds a font
 * through artFont and compares the family actually resolved with the one requested.
 */
#include "tools/artgen/art_style.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace tavora::artgen {

const Palette& blackPalette() {
    // A function-local static initialised from a lambda is built once, even when first called from
    // several threads at the same time.
    static const Palette palette = [] {
        Palette p;
        p.name = QStringLiteral("Black");
        p.dark = true;
        p.skinColour = QColor(0, 0, 0);
        p.backTop = QColor(44, 46, 52);
        p.backBottom = QColor(24, 25, 29);
        p.stageTop = QColor(30, 32, 36);
        p.stageBottom = QColor(19, 20, 23);
        p.stageEdge = QColor(10, 10, 12);
        p.grain = 3;
        p.outline = QColor(6, 6, 8);
        p.highlight = QColor(255, 255, 255, 22);
        p.titleTop = QColor(58, 61, 68);
        p.titleBottom = QColor(33, 35, 40);
        p.titleText = QColor(236, 232, 222);
        p.accent = QColor(201, 168, 106);
        p.accentDeep = QColor(150, 118, 62);
        p.heading = QColor(206, 176, 118);
        p.text = QColor(214, 212, 206);
        p.textDim = QColor(140, 140, 138);
        p.paper = QColor(255, 255, 255);
        p.paperEdge = QColor(8, 8, 10);
        p.paperShade = QColor(226, 222, 212);
        p.cardHead = QColor(48, 50, 56);
        p.cardHeadText = QColor(222, 196, 142);
        p.primaryTop = QColor(222, 193, 136);
        p.primaryBottom = QColor(170, 134, 72);
        p.primaryText = QColor(34, 27, 14);
        p.primaryEdge = QColor(92, 70, 32);
        p.buttonTop = QColor(82, 86, 95);
        p.buttonBottom = QColor(46, 48, 55);
        p.buttonText = QColor(236, 234, 228);
        p.buttonEdge = QColor(10, 10, 12);
        p.menuTop = QColor(248, 246, 241);
        p.menuBottom = QColor(234, 231, 223);
        p.menuGutter = QColor(52, 55, 62);
        p.menuEdge = QColor(12, 12, 14);
        p.menuIcon = QColor(214, 184, 126);
        return p;
    }();
    return palette;
}

const Palette& ivoryPalette() {
    static const Palette palette = [] {
        Palette p;
        p.name = QStringLiteral("Ivory");
        p.dark = false;
        p.skinColour = QColor(138, 90, 43);
        p.backTop = QColor(241, 235, 222);
        p.backBottom = QColor(222, 212, 192);
        p.stageTop = QColor(233, 225, 208);
        p.stageBottom = QColor(216, 205, 183);
        p.stageEdge = QColor(160, 142, 112);
        p.grain = 3;
        p.outline = QColor(120, 98, 66);
        p.highlight = QColor(255, 255, 255, 120);
        p.titleTop = QColor(142, 104, 62);
        p.titleBottom = QColor(108, 76, 42);
        p.titleText = QColor(252, 246, 234);
        p.accent = QColor(156, 106, 54);
        p.accentDeep = QColor(118, 78, 36);
        p.heading = QColor(124, 84, 42);
        p.text = QColor(70, 58, 44);
        p.textDim = QColor(132, 118, 98);
        p.paper = QColor(255, 255, 255);
        p.paperEdge = QColor(150, 128, 96);
        p.paperShade = QColor(236, 228, 212);
        p.cardHead = QColor(124, 88, 50);
        p.cardHeadText = QColor(252, 244, 228);
        p.primaryTop = QColor(176, 122, 66);
        p.primaryBottom = QColor(128, 84, 40);
        p.primaryText = QColor(255, 250, 240);
        p.primaryEdge = QColor(92, 60, 26);
        p.buttonTop = QColor(252, 249, 242);
        p.buttonBottom = QColor(226, 216, 198);
        p.buttonText = QColor(70, 54, 36);
        p.buttonEdge = QColor(150, 128, 96);
        p.menuTop = QColor(255, 253, 248);
        p.menuBottom = QColor(244, 238, 226);
        p.menuGutter = QColor(150, 108, 64);
        p.menuEdge = QColor(120, 98, 66);
        p.menuIcon = QColor(255, 246, 228);
        return p;
    }();
    return palette;
}

const Palette& contrastPalette() {
    static const Palette palette = [] {
        Palette p;
        const QColor black(0, 0, 0);
        const QColor white(255, 255, 255);
        const QColor yellow(255, 230, 0);
        p.name = QStringLiteral("Kontrast");
        p.dark = true;
        p.skinColour = black;  // frames drawn on white
        p.backTop = black;
        p.backBottom = black;
        p.stageTop = black;
        p.stageBottom = black;
        p.stageEdge = white;
        p.grain = 0;
        p.outline = white;
        // An alpha of 0 makes this highlight fully transparent, so anything drawn in it leaves the
        // pixels unchanged.
        p.highlight = QColor(255, 255, 255, 0);
        p.titleTop = black;
        p.titleBottom = black;
        p.titleText = yellow;
        p.accent = yellow;
        p.accentDeep = black;  // the headings on white cards
        p.heading = yellow;
        p.text = white;
        p.textDim = QColor(150, 150, 150);  // read on black and on white
        p.paper = white;
        p.paperEdge = yellow;
        p.paperShade = white;
        p.cardHead = black;
        p.cardHeadText = yellow;
        p.primaryTop = yellow;
        p.primaryBottom = yellow;
        p.primaryText = black;
        p.primaryEdge = white;
        p.buttonTop = black;
        p.buttonBottom = black;
        p.buttonText = white;
        p.buttonEdge = white;
        p.menuTop = white;
        p.menuBottom = white;
        p.menuGutter = black;
        p.menuEdge = yellow;
        p.menuIcon = yellow;
        return p;
    }();
    return palette;
}

QFont artFont(qreal pixelSize, int weight, qreal spacing) {
    // The family is named explicitly. The style hint only guides the fallback if that family is
    // missing.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    // The pixel size is rounded to whole pixels, so 12.4 gives 12 and 12.5 gives 13.
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setHintingPreference(QFont::PreferVerticalHinting);
    // A spacing of 0 leaves the font's default letter spacing untouched. Any other value is added
    // as absolute pixels between letters.
    if (spacing != 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    }
    return font;
}

bool haveArtFont(QString* error) {
    // QFontInfo reports the family the font system actually matched, so a substitute shows up as a
    // different name.
    const QFontInfo info(artFont(12));
    // The error is written only on failure and the pointer is dereferenced without a check, so
    // callers must pass a valid QString.
    if (info.family() != QLatin1String("DejaVu Sans")) {
        *error =
            QStringLiteral("the typeface DejaVu Sans is not installed (got %1)").arg(info.family());
        return false;
    }
    return true;
}

QColor patternTileColour(int piece) {
    static const QColor kColours[] = {
        QColor(230, 159, 0),   QColor(86, 180, 233),  QColor(0, 158, 115),   QColor(240, 228, 66),
        QColor(0, 114, 178),   QColor(213, 94, 0),    QColor(204, 121, 167), QColor(40, 40, 40),
        QColor(235, 235, 235), QColor(150, 150, 150),
    };
    // Pieces count from 1: piece 1 takes the first colour, piece 10 the tenth, and piece 11 wraps
    // back to the first.
    return kColours[(piece - 1) % 10];
}

QColor classicTileColour(int piece) {
    static const QColor kColours[] = {
        QColor(150, 148, 108), QColor(118, 150, 126), QColor(218, 126, 150), QColor(232, 196, 74),
        QColor(78, 126, 206),  QColor(192, 82, 172),  QColor(46, 156, 156),  QColor(136, 104, 204),
        QColor(140, 208, 108), QColor(150, 150, 150),
    };
    // Same indexing as patternTileColour, over a different table of ten colours.
    return kColours[(piece - 1) % 10];
}

}  // namespace tavora::artgen
