#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include "tools/artgen/art_style.h"

// Drawing pieces shared by the pictures: backgrounds, window edges, title
// bands, light boxes under the program's text, button faces, headings and
// bevelled tiles. Everything is drawn anti-aliased on 32-bit canvases.
namespace tavora::artgen {

// A canvas of `size` layout pixels (the pixels the windows are laid out in)
// holding scale x scale device pixels for each: painters draw on it in
// layout pixels, so one drawing gives the picture at 1x and at 2x.
QImage newCanvas(QSize size, int scale, const QColor& fill = Qt::white);
// A canvas's size and rectangle in layout pixels.
QSize layoutSize(const QImage& image);
QRect layoutRect(const QImage& image);
// The part of a canvas under a rectangle of layout pixels, at its scale.
QImage copyPart(const QImage& image, const QRect& rect);
// A painter with anti-aliasing for shapes and text.
void prepare(QPainter& painter);

QPainterPath roundedRect(const QRectF& rect, qreal radius);
void fillVertical(QPainter& painter, const QRectF& rect, const QColor& top, const QColor& bottom);
void fillVertical(QPainter& painter, const QPainterPath& path, const QColor& top,
                  const QColor& bottom);
QColor mix(const QColor& a, const QColor& b, qreal t);
QColor withAlpha(QColor colour, int alpha);

// Fine, fixed noise over a rectangle of layout pixels, one grain a device
// pixel: breaks the banding of dark gradients in JPEG and gives the surfaces
// a quiet texture. The same seed always gives the same pixels.
void addGrain(QImage& image, const QRect& rect, int amplitude, quint32 seed);

// A soft shadow under a rounded shape, spread pixels wide.
void paintShadow(QPainter& painter, const QRectF& rect, qreal radius, int spread, int alpha,
                 qreal dy = 1);

// A soft shadow under any shape, offset by (dx, dy).
void paintPathShadow(QPainter& painter, const QPainterPath& shape, int spread, int alpha, qreal dx,
                     qreal dy);

// The whole window's background: gradient, a faint light from above, grain.
void paintBackdrop(QImage& image, const Palette& palette, quint32 seed);
// The window's outermost line and the thin bevel inside it.
void paintWindowEdge(QPainter& painter, QSize size, const Palette& palette);
// The band at the top of a dialog window with its title.
inline constexpr int kTitleBandHeight = 34;
void paintTitleBand(QPainter& painter, int width, const Palette& palette, const QString& title);
// A thin accent line that fades out towards both ends.
void paintAccentRule(QPainter& painter, qreal left, qreal right, qreal y, const QColor& colour);

// A small emblem of four bevelled tiles, the program's mark.
void paintEmblem(QPainter& painter, const QPointF& topLeft, qreal tile);

// A button face under a transparent label, with its word centred in the
// label's rectangle.
void paintButton(QPainter& painter, const QRect& label, const QString& text, const Palette& palette,
                 bool primary);
// A light box holding one or more of the program's white panels; margin
// pixels of paper show around them.
void paintPaperBox(QPainter& painter, const QRect& panels, const Palette& palette, int margin = 4);
// An upper-case heading with its left (or right) edge at x and its baseline at y.
void paintHeading(QPainter& painter, qreal x, qreal baseline, const QString& text,
                  const QColor& colour, Qt::Alignment alignment = Qt::AlignLeft,
                  qreal pixelSize = 10);
// Plain text laid out in a rectangle.
void paintText(QPainter& painter, const QRectF& rect, int flags, const QString& text,
               const QFont& font, const QColor& colour);

// A bevelled square tile with a light vertical gradient.
void paintBevelTile(QPainter& painter, const QRectF& rect, const QColor& base);
// A cut gem set into a square: bright table, four facets, a sparkle.
void paintGemTile(QPainter& painter, const QRectF& rect, const QColor& base);

}  // namespace tavora::artgen
