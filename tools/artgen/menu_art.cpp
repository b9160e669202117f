/*
 * Draws the two drop-down menu pages. menuPage fills a kMenuPicture canvas with the menu's bottom
 * colour, paints the page's visible height with a gradient and a darker gutter, puts one glyph
 * into the gutter at each entry's top, then adds an accent rule near the top and a one-pixel
 * border. gameMenuPage and helpMenuPage pair the entry tops from the layout with their glyphs.
 * paintGlyph draws each small icon within about four pixels of a given centre and restores the
 * painter's state afterwards.
 */
#include <QPainter>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "tools/artgen/layout.h"
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/pictures.h"

namespace tavora::artgen {
namespace {

constexpr qreal kGutter = 13;  // dark strip left of the entries, with their icons
// Each glyph is centred 6.5 pixels, less 0.2, below its entry's top.
constexpr qreal kEntryHeight = 13;

enum class Glyph { Person, Play, Die, Bars, Gear, Cross, Question, Globe, Info, Speech };

// Saves the painter and restores it at the end, so the pen, brush and font set in each case do not
// carry over to the menu page's later drawing.
void paintGlyph(QPainter& painter, Glyph glyph, const QPointF& c, const QColor& colour) {
    painter.save();
    prepare(painter);
    const QPen pen(colour, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    switch (glyph) {
        case Glyph::Person:
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(c + QPointF(0, -2.2), 1.9, 1.9);
            // Qt measures the angles in sixteenths of a degree, so 0 to 180 * 16 is the upper half
            // of the circle: the shoulders, spanning about c.y() + 0.4 to c.y() + 4 below the
            // head.
            painter.drawChord(QRectF(c.x() - 3.6, c.y() + 0.4, 7.2, 7.2), 0, 180 * 16);
            break;
        case Glyph::Play: {
            QPainterPath path;
            path.moveTo(c + QPointF(-2.2, -3.5));
            path.lineTo(c + QPointF(3.3, 0));
            path.lineTo(c + QPointF(-2.2, 3.5));
            path.closeSubpath();
            painter.fillPath(path, colour);
            break;
        }
        case Glyph::Die:
            painter.drawRoundedRect(QRectF(c.x() - 3.6, c.y() - 3.6, 7.2, 7.2), 1.5, 1.5);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            // Three pips on the diagonal, 1.6 pixels apart.
            painter.drawEllipse(c + QPointF(-1.6, -1.6), 0.8, 0.8);
            painter.drawEllipse(c, 0.8, 0.8);
            painter.drawEllipse(c + QPointF(1.6, 1.6), 0.8, 0.8);
            break;
        case Glyph::Bars:
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawRect(QRectF(c.x() - 3.6, c.y() + 0.5, 2, 3.3));
            painter.drawRect(QRectF(c.x() - 1, c.y() - 3.5, 2, 7.3));
            painter.drawRect(QRectF(c.x() + 1.6, c.y() - 1.5, 2, 5.3));
            break;
        case Glyph::Gear: {
            QPainterPath gear;
            // Sixteen points 22.5 degrees apart; (i / 2) % 2 alternates the radius every second
            // point (i 0 to 1 at 4.0, 2 to 3 at 2.9, 4 to 5 at 4.0, and so on), giving four teeth.
            for (int i = 0; i < 16; ++i) {
                const qreal angle = i * M_PI / 8;
                const qreal r = (i / 2) % 2 == 0 ? 4.0 : 2.9;
                const QPointF point = c + QPointF(std::cos(angle) * r, std::sin(angle) * r);
                if (i == 0) {
                    gear.moveTo(point);
                } else {
                    gear.lineTo(point);
                }
            }
            gear.closeSubpath();
            // The small circle is part of the same path, and QPainterPath's default odd-even fill
            // leaves it as a hole.
            gear.addEllipse(c, 1.2, 1.2);
            painter.fillPath(gear, colour);
            break;
        }
        case Glyph::Cross:
            painter.drawLine(c + QPointF(-2.8, -2.8), c + QPointF(2.8, 2.8));
            painter.drawLine(c + QPointF(-2.8, 2.8), c + QPointF(2.8, -2.8));
            break;
        case Glyph::Question:
            painter.drawEllipse(c, 3.8, 3.8);
            painter.setFont(artFont(7, QFont::Bold));
            painter.drawText(QRectF(c.x() - 4, c.y() - 4, 8, 8.6), Qt::AlignCenter,
                             QStringLiteral("?"));
            break;
        case Glyph::Globe:
            painter.drawEllipse(c, 3.8, 3.8);
            // A narrower ellipse for a meridian and a horizontal line for the equator.
            painter.drawEllipse(c, 1.6, 3.8);
            painter.drawLine(c + QPointF(-3.8, 0), c + QPointF(3.8, 0));
            break;
        case Glyph::Info:
            painter.drawEllipse(c, 3.8, 3.8);
            painter.drawLine(c + QPointF(0, -0.4), c + QPointF(0, 2.2));
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(c + QPointF(0, -2), 0.7, 0.7);
            break;
        case Glyph::Speech: {
            QPainterPath bubble;
            // The bubble and its tail are stroked by the pen, not filled.
            bubble.addRoundedRect(QRectF(c.x() - 4, c.y() - 3.5, 8, 5.6), 1.6, 1.6);
            bubble.moveTo(c + QPointF(-1.5, 2));
            bubble.lineTo(c + QPointF(-2.5, 4.2));
            bubble.lineTo(c + QPointF(0.5, 2));
            painter.drawPath(bubble);
            break;
        }
    }
    painter.restore();
}

// A page of the drop-down menu: light paper for the black entries, a dark
// gutter with one icon per entry, a brass rule under the top edge.
QImage menuPage(const Palette& palette, int visibleHeight,
                const std::initializer_list<std::pair<int, Glyph>>& entries, int scale) {
    // The whole canvas starts in the bottom colour, so the area beyond the page's visible height
    // and width shares it.
    QImage image = newCanvas(layout::kMenuPicture, scale, palette.menuBottom);
    QPainter painter(&image);
    prepare(painter);
    const int width = layout::kMenuPage.width();
    const QRectF page(0, 0, width, visibleHeight);
    fillVertical(painter, page, palette.menuTop, palette.menuBottom);
    const QRectF gutter(0, 0, kGutter, visibleHeight);
    fillVertical(painter, gutter, palette.menuGutter.lighter(112), palette.menuGutter);
    // An accent line at the gutter's right edge, x 13, with a faint three-pixel shade just right
    // of it.
    painter.fillRect(QRectF(kGutter, 0, 1, visibleHeight), withAlpha(palette.accent, 170));
    painter.fillRect(QRectF(kGutter + 1, 0, 3, visibleHeight), QColor(0, 0, 0, 10));
    for (const auto& [top, glyph] : entries) {
        // For an entry whose top is 20, the glyph's centre falls at (6.7, 26.3).
        paintGlyph(painter, glyph, QPointF(kGutter / 2 + 0.2, top + kEntryHeight / 2 - 0.2),
                   palette.menuIcon);
    }
    painter.fillRect(QRectF(0, 1, width, 1), withAlpha(palette.accent, 200));
    // Antialiasing is turned off so the border is a crisp one-pixel line; width - 1 and
    // visibleHeight - 1 keep it inside the page.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(palette.menuEdge);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, width - 1, visibleHeight - 1);
    return image;
}

}  // namespace

QImage gameMenuPage(const Palette& palette, int scale) {
    const int* tops = layout::kGameEntryTops;
    // This page paints one row less than kMenuPage's height, while the help page paints the full
    // height.
    return menuPage(palette, layout::kMenuPage.height() - 1,
                    {{tops[0], Glyph::Person},
                     {tops[1], Glyph::Play},
                     {tops[2], Glyph::Die},
                     {tops[3], Glyph::Bars},
                     {tops[4], Glyph::Gear},
                     {tops[5], Glyph::Cross}},
                    scale);
}

QImage helpMenuPage(const Palette& palette, int scale) {
    const int* tops = layout::kHelpEntryTops;
    return menuPage(palette, layout::kMenuPage.height(),
                    {{tops[0], Glyph::Question},
                     {tops[1], Glyph::Globe},
                     {tops[2], Glyph::Info},
                     {layout::kLanguageHeadingTop, Glyph::Speech}},
                    scale);
}

}  // namespace tavora::artgen
