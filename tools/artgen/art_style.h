#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The look shared by every generated picture: one palette per skin, the
// language of a picture's words, and the one typeface the artwork uses.
namespace tavora::artgen {

enum class Language { Polish, English };

// Picks the word of a picture in its language.
inline QString word(Language language, const char* polish, const char* english) {
    return QString::fromUtf8(language == Language::Polish ? polish : english);
}

// The colours of one skin. The built-in "Black" is deep graphite with a
// brass accent; "Ivory" keeps the layout and words on warm light colours.
// Wherever the program writes black text the palette's paper colours are
// used, so that text stays readable in either skin.
struct Palette {
    QString name;
    bool dark = true;
    QColor skinColour;  // selection frames of the settings window ("Kolor")

    QColor backTop, backBottom;    // window backgrounds
    QColor stageTop, stageBottom;  // the recessed play area of the main window
    QColor stageEdge;              // its outline
    int grain = 0;                 // amplitude of the backgrounds' fine noise

    QColor outline;    // outermost window line
    QColor highlight;  // inner bevel line
    QColor titleTop, titleBottom, titleText;
    QColor accent, accentDeep;  // brass (or bronze) lines, emblems, headings
    QColor heading;             // headings on the background
    QColor text, textDim;       // words on the background

    QColor paper, paperEdge, paperShade;  // light areas under the program's text
    QColor cardHead, cardHeadText;        // header strip of a light card

    QColor primaryTop, primaryBottom, primaryText, primaryEdge;  // confirm buttons
    QColor buttonTop, buttonBottom, buttonText, buttonEdge;      // other buttons

    QColor menuTop, menuBottom, menuGutter, menuEdge, menuIcon;  // game menu pages
};

const Palette& blackPalette();
const Palette& ivoryPalette();
// "Kontrast": black and white with yellow for what matters, for eyes that
// need the strongest contrast.
const Palette& contrastPalette();

// DejaVu Sans at a pixel size; spacing adds pixels between letters.
QFont artFont(qreal pixelSize, int weight = QFont::Normal, qreal spacing = 0);

// Fails loudly when the typeface is missing, so the pictures never come out
// in a substitute face that would change their look from machine to machine.
bool haveArtFont(QString* error);

// The ten colours of the "Wzory" piece set, piece 1 first: told apart by
// people who see colours differently (a palette chosen for colour-blind
// eyes, with black and white), and by lightness as well.
QColor patternTileColour(int piece);

// The ten colours of the classic piece set, piece 1 first: grey-olive,
// grey-green, rose, yellow, blue, magenta, teal, violet, light green and
// mid grey. The emblem and the previews reuse them.
QColor classicTileColour(int piece);

}  // namespace tavora::artgen
