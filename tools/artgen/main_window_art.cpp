/*
 * Draws the main window's pictures: the full background with the Polish menu words and the idle
 * mark, a strip carrying the English menu words, the board panel with Polish headings and an
 * English piece of that panel. mainBase paints every part that does not depend on the language,
 * namely backdrop, stage, title bar, menu band, foot line and window edge. Each public function
 * either writes words onto a fresh mainBase or first cuts a rectangle out of it with copyPart, so
 * the language parts match the background pixel for pixel when laid over it. boardPanelBase works
 * in panel coordinates on a copy of kBoardPanel and adds the info card, the caption plaque and the
 * grid sheet; englishInfoPanel in turn cuts kEnglishPanel out of that.
 */
#include <QLinearGradient>
#include <QRadialGradient>

#include "tools/artgen/layout.h"
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/pictures.h"

namespace tavora::artgen {
namespace {

// The bar covers rows 0 to 24; its dark bottom line is drawn at row 24 and the accent rule at row
// 25.
constexpr int kTitleBarHeight = 25;
// Runs from x 26 to 870 and from y 28 to 53, just below the title bar.
constexpr QRectF kMenuBand(26, 28, 844, 25);
// The x of each divider between menu words; each is a dark line at x with a highlight line at x +
// 1, spanning rows 33 to 47.
constexpr int kMenuDividers[] = {96, 160};

// The info card of the board panel and the baselines of its headings, one
// above each value label.
constexpr QRectF kInfoCard(8, 58, 105, 154);
// The head strip therefore covers y 58 to 82 of the card.
constexpr qreal kCardHeadHeight = 24;
constexpr qreal kHeadingLeft = 19;
// Each rule in kRuleTops lies between two neighbouring baselines (119 between 98 and 127, 148
// between 127 and 155, 177 between 155 and 184), so three rules part four rows.
constexpr qreal kHeadingBaselines[] = {98, 127, 155, 184};
constexpr qreal kRuleTops[] = {119, 148, 177};
// This and kGridSheet are in board panel coordinates, as is kInfoCard.
constexpr QRectF kCaptionPlaque(150, 42, 269, 25);
constexpr QRectF kGridSheet(301, 176, 350, 350);

// Fills the bar with a gradient and edges it with a highlight row on top, a dark row at the bottom
// and an accent rule beneath, then draws the emblem, the name and the three window buttons.
void paintTitleBar(QPainter& painter, const Palette& palette) {
    const int width = layout::kMain.width();
    const QRectF bar(0, 0, width, kTitleBarHeight);
    fillVertical(painter, bar, palette.titleTop, palette.titleBottom);
    painter.fillRect(QRectF(0, 0, width, 1), palette.highlight);
    painter.fillRect(QRectF(0, kTitleBarHeight - 1, width, 1),
                     palette.dark ? QColor(0, 0, 0, 170) : withAlpha(palette.accentDeep, 170));
    paintAccentRule(painter, 0, width, kTitleBarHeight, withAlpha(palette.accent, 150));

    paintEmblem(painter, QPointF(11, 6), 6);
    painter.setFont(artFont(13, QFont::Bold, 1.0));
    // The name goes down twice: a translucent black copy one pixel right and down, then the title
    // colour on top of it.
    painter.setPen(QColor(0, 0, 0, palette.dark ? 130 : 70));
    painter.drawText(QPointF(32, 18), QStringLiteral("Tavora"));
    painter.setPen(palette.titleText);
    painter.drawText(QPointF(31, 17), QStringLiteral("Tavora"));

    // The three window buttons: help, minimise, close.
    const QRect buttons[] = {layout::kHelpButton, layout::kMinimiseButton, layout::kCloseButton};
    for (int i = 0; i < 3; ++i) {
        // For a 20-pixel button the dark outline fills the full 20 pixels with radius 3.5, while
        // the gradient face is inset one pixel to 18 with radius 3, leaving a one-pixel dark
        // border.
        const QRectF face = QRectF(buttons[i]).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.fillPath(roundedRect(face.adjusted(-0.5, -0.5, 0.5, 0.5), 3.5),
                         palette.dark ? QColor(0, 0, 0, 200) : withAlpha(palette.accentDeep, 220));
        fillVertical(painter, roundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), 3),
                     palette.dark ? palette.buttonTop : palette.titleBottom,
                     palette.dark ? palette.buttonBottom : palette.titleBottom.darker(125));
        painter.fillRect(QRectF(face.left() + 2, face.top() + 1, face.width() - 4, 1),
                         QColor(255, 255, 255, 50));
        // Only the close button on a dark palette takes the lighter accent colour for its glyph;
        // every other glyph uses the title text colour.
        const QColor glyph =
            i == 2 && palette.dark ? palette.accent.lighter(115) : palette.titleText;
        painter.setPen(QPen(glyph, 1.6, Qt::SolidLine, Qt::RoundCap));
        const QPointF c = face.center();
        if (i == 0) {
            painter.setFont(artFont(11, QFont::Bold));
            painter.drawText(face, Qt::AlignCenter, QStringLiteral("?"));
        } else if (i == 1) {
            // A 7-pixel dash three pixels below the button centre.
            painter.drawLine(QPointF(c.x() - 3.5, c.y() + 3), QPointF(c.x() + 3.5, c.y() + 3));
        } else {
            painter.drawLine(c + QPointF(-3.5, -3.5), c + QPointF(3.5, 3.5));
            painter.drawLine(c + QPointF(-3.5, 3.5), c + QPointF(3.5, -3.5));
        }
    }
}

void paintMenuBand(QPainter& painter, const Palette& palette) {
    const QPainterPath band = roundedRect(kMenuBand, 4);
    // A rounded rectangle one pixel larger with radius 5, drawn under the band's radius-4 body,
    // shows as its border.
    painter.fillPath(roundedRect(kMenuBand.adjusted(-1, -1, 1, 1), 5),
                     palette.dark ? QColor(0, 0, 0, 150) : withAlpha(palette.stageEdge, 150));
    fillVertical(painter, band, palette.dark ? QColor(50, 53, 60) : QColor(250, 246, 238),
                 palette.dark ? QColor(34, 36, 41) : QColor(232, 223, 205));
    // The highlight row is inset three pixels at each end so it stays inside the rounded corners.
    painter.fillRect(QRectF(kMenuBand.left() + 3, kMenuBand.top() + 0.5, kMenuBand.width() - 6, 1),
                     palette.highlight);
    for (int x : kMenuDividers) {
        painter.fillRect(QRectF(x, 33, 1, 15),
                         palette.dark ? QColor(0, 0, 0, 140) : withAlpha(palette.stageEdge, 120));
        painter.fillRect(QRectF(x + 1, 33, 1, 15), palette.highlight);
    }
}

// Draws the word once one pixel lower in a light or dark translucent colour, then in the text
// colour, so it looks pressed into the band.
void paintMenuWord(QPainter& painter, const QRectF& rect, const QString& text,
                   const Palette& palette) {
    painter.setFont(artFont(12, QFont::Normal, 0.3));
    painter.setPen(palette.dark ? QColor(0, 0, 0, 120) : QColor(255, 255, 255, 160));
    painter.drawText(rect.translated(0, 1), Qt::AlignCenter, text);
    painter.setPen(palette.text);
    painter.drawText(rect, Qt::AlignCenter, text);
}

// The first painter lives in its own braces so it is destroyed, ending its painting, before
// addGrain works on the image; a second painter then lays the light pool, the top shade and the
// bottom highlight over the grain.
void paintStage(QImage& image, const Palette& palette) {
    const QRectF stage(layout::kBoardPanel);
    {
        QPainter painter(&image);
        prepare(painter);
        painter.fillPath(roundedRect(stage, 7), palette.stageEdge);
        const QPainterPath inner = roundedRect(stage.adjusted(1, 1, -1, -1), 6);
        fillVertical(painter, inner, palette.stageTop, palette.stageBottom);
    }
    addGrain(image, layout::kBoardPanel.adjusted(1, 1, -1, -1), palette.grain, 0x5a9e);
    QPainter painter(&image);
    prepare(painter);
    const QPainterPath inner = roundedRect(stage.adjusted(1, 1, -1, -1), 6);
    painter.setClipPath(inner);
    // A soft pool of light in the middle of the stage, and shade under its top edge.
    QRadialGradient pool(stage.center() + QPointF(0, -40), stage.width() * 0.62);
    pool.setColorAt(0, QColor(255, 255, 255, palette.dark ? 16 : 45));
    pool.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(stage, pool);
    // A 10-pixel fade from black to clear along the stage's top edge.
    QLinearGradient shade(stage.topLeft(), stage.topLeft() + QPointF(0, 10));
    shade.setColorAt(0, QColor(0, 0, 0, palette.dark ? 120 : 40));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(QRectF(stage.left(), stage.top(), stage.width(), 10), shade);
    // The clip is dropped because the highlight row lies one pixel below the stage, outside the
    // inner path.
    painter.setClipping(false);
    painter.fillRect(QRectF(stage.left() + 6, stage.bottom() + 1, stage.width() - 12, 1),
                     palette.highlight);
}

// Everything of the main window that does not depend on the language.
QImage mainBase(const Palette& palette, int scale) {
    // Order matters: backdrop first, then the stage over it, then the bars; the window edge is
    // painted last so nothing covers it.
    QImage image = newCanvas(layout::kMain, scale);
    paintBackdrop(image, palette, 0x7a11);
    paintStage(image, palette);
    QPainter painter(&image);
    prepare(painter);
    paintTitleBar(painter, palette);
    paintMenuBand(painter, palette);
    // The foot of the window: the home page, quietly.
    painter.setFont(artFont(10, QFont::Normal, 0.4));
    painter.setPen(palette.textDim);
    painter.drawText(QRectF(26, 724, 844, 18), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("tavora.example.org"));
    painter.drawText(QRectF(26, 724, 844, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Tavora 1.0"));
    // The edge uses the 746 shown rows rather than the picture's 750.
    paintWindowEdge(painter, QSize(layout::kMain.width(), 746), palette);
    return image;
}

// The idle stage: the program's mark, large, in the middle: a small board
// laid from five pieces, the sixth lifted and about to drop into its place.
void paintIdleMark(QPainter& painter, const Palette& palette) {
    // Six pixels below the panel centre.
    const QPointF centre = QRectF(layout::kBoardPanel).center() + QPointF(0, 6);
    // Each character is a piece number as a digit; cells with the same digit belong to one piece,
    // and the cells holding kLifted are drawn raised instead of in place.
    static const char* const kShape[] = {
        "553344",
        "573994",
        "777994",
    };
    constexpr int kLifted = 4;
    const qreal tile = 30;
    // Six 30-pixel columns make 180 pixels, so the origin sits 90 to the left of centre; the three
    // rows end 40 pixels above centre, leaving room for the name whose baseline is 40 below it.
    const QPointF origin(centre.x() - 3 * tile, centre.y() - 3 * tile - 40);
    // Moves the lifted piece 14 pixels right and 22 up from its place.
    const QPointF lift(14, -22);
    auto cellAt = [&](int row, int col) {
        return QRectF(origin.x() + col * tile, origin.y() + row * tile, tile, tile);
    };
    // The empty place of the lifted piece, pressed into the stage.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 6; ++col) {
            if (kShape[row][col] - '0' == kLifted) {
                const QRectF cell = cellAt(row, col);
                painter.fillRect(cell, palette.dark ? QColor(0, 0, 0, 70) : QColor(0, 0, 0, 18));
                painter.fillRect(QRectF(cell.left(), cell.top(), tile, 1),
                                 palette.dark ? QColor(0, 0, 0, 90) : QColor(0, 0, 0, 30));
            }
        }
    }
    // All shadows are drawn in the first pass and all tiles in the second, so no shadow falls on a
    // tile painted earlier.
    for (int pass = 0; pass < 2; ++pass) {
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 6; ++col) {
                const int piece = kShape[row][col] - '0';
                if (piece == kLifted) {
                    continue;
                }
                const QRectF cell = cellAt(row, col);
                if (pass == 0) {
                    paintShadow(painter, cell, 1, 3, palette.dark ? 60 : 25, 2);
                } else {
                    paintBevelTile(painter, cell, classicTileColour(piece));
                }
            }
        }
    }
    // The lifted cells are joined into one path and simplified, so the piece casts a single shadow
    // instead of one per cell.
    QPainterPath lifted;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 6; ++col) {
            if (kShape[row][col] - '0' == kLifted) {
                lifted.addRect(cellAt(row, col).translated(lift));
            }
        }
    }
    paintPathShadow(painter, lifted.simplified(), 10, palette.dark ? 110 : 50, -6, 14);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 6; ++col) {
            if (kShape[row][col] - '0' == kLifted) {
                paintBevelTile(painter, cellAt(row, col).translated(lift),
                               classicTileColour(kLifted));
            }
        }
    }
    // The name, light and widely spaced, with a brass rule beneath.
    const QFont font = artFont(58, QFont::ExtraLight, 10);
    painter.setFont(font);
    const QString name = QStringLiteral("TAVORA");
    const QFontMetricsF metrics(font);
    // The width used for centring is the advance less 10, the same figure given to artFont as its
    // third argument.
    const qreal textWidth = metrics.horizontalAdvance(name) - 10;
    const QPointF baseline(centre.x() - textWidth / 2, centre.y() + 40);
    // The gradient runs from 44 pixels above the baseline down to it.
    QLinearGradient fill(baseline + QPointF(0, -44), baseline);
    fill.setColorAt(0, palette.dark ? QColor(246, 243, 236) : palette.accentDeep.darker(130));
    fill.setColorAt(1, palette.dark ? QColor(178, 174, 166) : palette.accentDeep);
    QPainterPath path;
    path.addText(baseline, font, name);
    // A translucent copy two pixels lower serves as the name's shadow.
    painter.fillPath(path.translated(0, 2), QColor(0, 0, 0, palette.dark ? 120 : 30));
    painter.fillPath(path, fill);
    // A 340-pixel rule 18 pixels below the baseline.
    paintAccentRule(painter, centre.x() - 170, centre.x() + 170, centre.y() + 58,
                    withAlpha(palette.accent, 200));
    painter.setFont(artFont(11, QFont::Normal, 4));
    painter.setPen(palette.textDim);
    painter.drawText(QRectF(centre.x() - 200, centre.y() + 66, 400, 20), Qt::AlignCenter,
                     QStringLiteral("10 \u00d7 10"));
}

// The board panel without its words.
QImage boardPanelBase(const Palette& palette, int scale) {
    // Copying kBoardPanel out of the full picture keeps the stage's grain and light, and from here
    // on (0, 0) is the panel's top-left corner.
    QImage image = copyPart(mainBase(palette, scale), layout::kBoardPanel);
    QPainter painter(&image);
    prepare(painter);

    // Info card: a dark head strip and a light body for the values.
    paintShadow(painter, kInfoCard, 5, 6, palette.dark ? 140 : 50, 2);
    // A rounded rectangle one pixel larger in the edge colour, then the card body over it.
    painter.fillPath(roundedRect(kInfoCard.adjusted(-1, -1, 1, 1), 5), palette.paperEdge);
    const QPainterPath card = roundedRect(kInfoCard, 4);
    painter.fillPath(card, palette.paper);
    // The clip keeps the head gradient and the bottom shade inside the card's rounded corners; it
    // is restored before the rules are drawn.
    painter.save();
    painter.setClipPath(card);
    const QRectF head(kInfoCard.left(), kInfoCard.top(), kInfoCard.width(), kCardHeadHeight);
    fillVertical(painter, head, palette.cardHead.lighter(118), palette.cardHead);
    painter.fillRect(QRectF(head.left(), head.bottom(), head.width(), 1),
                     withAlpha(palette.accent, 220));
    // Below the accent line, a three-pixel faint shade.
    painter.fillRect(QRectF(head.left(), head.bottom() + 1, head.width(), 3), QColor(0, 0, 0, 18));
    // The card's bottom 30 pixels fade from clear to the paper shade.
    fillVertical(painter, QRectF(kInfoCard.left(), kInfoCard.bottom() - 30, kInfoCard.width(), 30),
                 withAlpha(palette.paperShade, 0), withAlpha(palette.paperShade, 160));
    painter.restore();
    for (qreal y : kRuleTops) {
        // Each rule is inset eight pixels from both sides of the card.
        painter.fillRect(QRectF(kInfoCard.left() + 8, y, kInfoCard.width() - 16, 1),
                         palette.paperShade.darker(104));
    }

    // Caption plaque above the grid, for the board's name.
    paintShadow(painter, kCaptionPlaque, 4, 5, palette.dark ? 130 : 45, 2);
    painter.fillPath(roundedRect(kCaptionPlaque.adjusted(-1, -1, 1, 1), 4), palette.paperEdge);
    painter.fillPath(roundedRect(kCaptionPlaque, 3.5), palette.paper);
    painter.save();
    painter.setClipPath(roundedRect(kCaptionPlaque, 3.5));
    // A four-pixel accent bar along the plaque's left edge, rounded by the clip.
    painter.fillRect(
        QRectF(kCaptionPlaque.left(), kCaptionPlaque.top(), 4, kCaptionPlaque.height()),
        palette.accent);
    fillVertical(
        painter,
        QRectF(kCaptionPlaque.left(), kCaptionPlaque.bottom() - 8, kCaptionPlaque.width(), 8),
        withAlpha(palette.paperShade, 0), withAlpha(palette.paperShade, 150));
    painter.restore();

    // The grid lies on a sheet of paper with a brass hairline round the cells.
    paintShadow(painter, kGridSheet, 7, 12, palette.dark ? 170 : 60, 3);
    painter.fillPath(roundedRect(kGridSheet.adjusted(-1, -1, 1, 1), 7), palette.paperEdge);
    painter.fillPath(roundedRect(kGridSheet, 6), palette.paper);
    painter.save();
    // Antialiasing is turned off so the one-pixel frames land sharply on whole pixels; the accent
    // frame lies 7 pixels outside kGrid and the shade frame 5.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(withAlpha(palette.accent, 150));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(layout::kGrid).adjusted(-7, -7, 6, 6));
    painter.setPen(palette.paperShade);
    painter.drawRect(QRectF(layout::kGrid).adjusted(-5, -5, 4, 4));
    painter.restore();
    return image;
}

// The words of the info card: its title and the four headings.
void paintInfoWords(QPainter& painter, const Palette& palette, Language language) {
    // The same head rectangle as in boardPanelBase; the title is centred in it one pixel lower.
    const QRectF head(kInfoCard.left(), kInfoCard.top(), kInfoCard.width(), kCardHeadHeight);
    painter.setFont(artFont(10, QFont::Bold, 1.4));
    painter.setPen(palette.cardHeadText);
    painter.drawText(head.adjusted(0, 1, 0, 0), Qt::AlignCenter,
                     word(language, "ROZGRYWKA", "GAME"));
    // Listed in the order of kHeadingBaselines, top to bottom.
    const QString headings[] = {
        word(language, "Gracz", "Player"),
        word(language, "Zestaw", "Package"),
        word(language, "Runda", "Board"),
        word(language, "Czas", "Time"),
    };
    for (int i = 0; i < 4; ++i) {
        paintHeading(painter, kHeadingLeft, kHeadingBaselines[i], headings[i], palette.accentDeep,
                     Qt::AlignLeft, 9);
    }
    // The clock counts seconds; say so beside the value.
    painter.setFont(artFont(9, QFont::Normal));
    painter.setPen(palette.textDim.lighter(palette.dark ? 100 : 110));
    // Right-aligned eight pixels in from the card's right edge, in rows 190 to 201.
    painter.drawText(QRectF(kInfoCard.left(), 190, kInfoCard.width() - 8, 12),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("s"));
}

}  // namespace

// Only this picture carries the idle mark and the Polish menu words; the English words come
// separately in englishMenuStrip.
QImage mainBackground(const Palette& palette, int scale) {
    QImage image = mainBase(palette, scale);
    QPainter painter(&image);
    prepare(painter);
    paintMenuWord(painter, layout::kMenuGamePolish, QStringLiteral("Gra"), palette);
    paintMenuWord(painter, layout::kMenuHelpPolish, QStringLiteral("Pomoc"), palette);
    paintIdleMark(painter, palette);
    return image;
}

QImage englishMenuStrip(const Palette& palette, int scale) {
    // The strip is cut from the base before the words are drawn, so only the English words sit on
    // it.
    QImage image = copyPart(mainBase(palette, scale), layout::kEnglishMenu);
    QPainter painter(&image);
    prepare(painter);
    paintMenuWord(painter, layout::kMenuGameEnglish, QStringLiteral("Game"), palette);
    paintMenuWord(painter, layout::kMenuHelpEnglish, QStringLiteral("Help"), palette);
    return image;
}

QImage boardPanel(const Palette& palette, int scale) {
    QImage image = boardPanelBase(palette, scale);
    QPainter painter(&image);
    prepare(painter);
    // The Polish headings go straight onto the whole panel; englishInfoPanel gives the English
    // ones.
    paintInfoWords(painter, palette, Language::Polish);
    return image;
}

QImage englishInfoPanel(const Palette& palette, int scale) {
    // kEnglishPanel is taken in panel coordinates, since it is cut from boardPanelBase rather than
    // from mainBase.
    QImage image = copyPart(boardPanelBase(palette, scale), layout::kEnglishPanel);
    QPainter painter(&image);
    prepare(painter);
    paintInfoWords(painter, palette, Language::English);
    return image;
}

}  // namespace tavora::artgen
