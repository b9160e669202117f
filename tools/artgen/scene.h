#pragma once

#include <QImage>
#include <QString>

#include "tools/artgen/art_style.h"

// The windows put together from the pictures the way the program shows them,
// with sample values in the program's caption font: for the skin's preview
// and for checking the artwork by eye.
namespace tavora::artgen {

// A board of 10 x 10 cells, [column][row] from 0; 1 to 10 are pieces, 11 is
// not part of the board.
struct SampleBoard {
    int cells[10][10];
};
SampleBoard sampleBoard();

// The 322 x 322 grid image the program paints from the grid tiles, at their scale.
QImage gridImage(const QImage& gridTiles, const SampleBoard& board);

// The main window (900 x 746): idle, or in play with some pieces laid.
QImage mainWindowScene(const Palette& palette, Language language, bool inPlay,
                       const QImage& pieceTiles, int scale);

// The program's 8-point caption text on a picture, black unless told.
void drawCaption(QImage& image, const QRect& rect, const QString& text,
                 const QColor& colour = Qt::black, Qt::Alignment alignment = Qt::AlignLeft);

}  // namespace tavora::artgen
