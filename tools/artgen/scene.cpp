/*
 * Composes the main window the way the program shows it. sampleBoard turns ten letter rows into a
 * [column][row] grid of piece numbers, gridImage paints the board's cells from the grid tiles, and
 * mainWindowScene lays the background, board panel, grid, captions and pieces in that order.
 * skinPreview shrinks that scene for the settings window. kEmpty marks cells outside the board,
 * and every step that walks the grid tests for it.
 */
#include "tools/artgen/scene.h"

#include <QPainter>
#include <algorithm>

#include "model/piece_rules.h"
#include "tools/artgen/layout.h"
#include "tools/artgen/paint_kit.h"
#include "tools/artgen/pictures.h"

namespace tavora::artgen {
namespace {

constexpr int kEmpty = 11;

// A rectangle of layout pixels as the device pixels of a picture, for the
// source of a drawImage.
QRect sourceRect(const QImage& image, const QRect& rect) {
    // The ratio is truncated to an int. At scale 2 the rectangle (35, 0, 35, 32) becomes (70, 0,
    // 70, 64).
    const auto scale = static_cast<int>(image.devicePixelRatio());
    return QRect(rect.topLeft() * scale, rect.size() * scale);
}

void drawPiece(QPainter& painter, const SampleBoard& board, int piece, QPoint topLeft,
               const QImage& tiles) {
    // Finds the piece's top-left cell from its smallest column and row. A piece absent from the
    // board draws nothing.
    int minColumn = 10;
    int minRow = 10;
    for (int c = 0; c < 10; ++c) {
        for (int r = 0; r < 10; ++r) {
            if (board.cells[c][r] == piece) {
                minColumn = std::min(minColumn, c);
                minRow = std::min(minRow, r);
            }
        }
    }
    // Piece n uses the nth kCell-wide cell of the tile strip, so piece 1 starts at x 0.
    const QRect tile((piece - 1) * layout::kCell, 0, layout::kCell, layout::kCell);
    for (int c = 0; c < 10; ++c) {
        for (int r = 0; r < 10; ++r) {
            if (board.cells[c][r] == piece) {
                painter.drawImage(
                    topLeft + QPoint((c - minColumn) * layout::kCell, (r - minRow) * layout::kCell),
                    tiles, sourceRect(tiles, tile));
            }
        }
    }
}

// Where the game puts a piece when a board starts, in the main window.
QPoint homeOf(int piece) {
    return pieceHome(piece, QPoint(0, 0));
}

QPoint targetOf(const SampleBoard& board, int piece) {
    int minColumn = 10;
    int minRow = 10;
    for (int c = 0; c < 10; ++c) {
        for (int r = 0; r < 10; ++r) {
            if (board.cells[c][r] == piece) {
                minColumn = std::min(minColumn, c);
                minRow = std::min(minRow, r);
            }
        }
    }
    // The window position of the piece's top-left cell on the board.
    return {layout::kFirstCellLeft + minColumn * layout::kCell,
            layout::kFirstCellTop + minRow * layout::kCell};
}

}  // namespace

SampleBoard sampleBoard() {
    static const char* const kRows[] = {
        "kkkkkkkkkk", "kkkkkkkkkk", "kaabbbcckk", "kaddbeecck", "kadfffeegk",
        "khdfiiiggk", "khhjjikgkk", "khjjkkkkkk", "kkkkkkkkkk", "kkkkkkkkkk",
    };
    // Rows are read as [row][column] but stored as [column][row]. Letters 'a'–'j' become pieces
    // 1–10 and any other letter becomes kEmpty; for example, 'c' at row 2, column 7 gives
    // cells[7][2] = 3.
    SampleBoard board{};
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            const char ch = kRows[r][c];
            board.cells[c][r] = ch >= 'a' && ch <= 'j' ? ch - 'a' + 1 : kEmpty;
        }
    }
    return board;
}

QImage gridImage(const QImage& gridTiles, const SampleBoard& board) {
    // The canvas takes the tiles' pixel ratio, so the 32-pixel cell steps below stay in layout
    // pixels at any scale.
    QImage image = newCanvas(QSize(322, 322), static_cast<int>(gridTiles.devicePixelRatio()));
    QPainter painter(&image);
    // Each board cell from one of four tiles, by whether its right and lower
    // neighbours belong to the board; the edges reach into the empty cells.
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            if (board.cells[x][y] == kEmpty) {
                continue;
            }
            // The x < 9 and y < 9 tests keep lookups inside the array; the last column and row
            // count as having no neighbour.
            const bool right = x < 9 && board.cells[x + 1][y] != kEmpty;
            const bool below = y < 9 && board.cells[x][y + 1] != kEmpty;
            QRect source;
            if (right && below) {
                // Cells are 32 pixels apart with a 1-pixel offset. A cell with no board neighbour
                // on a side takes the 35-pixel-wide or 35-pixel-tall tile, for example the 35 x 35
                // tile at x 105 for a lone cell.
                source = QRect(0, 0, 32, 32);
            } else if (right) {
                source = QRect(70, 0, 32, 35);
            } else if (below) {
                source = QRect(35, 0, 35, 32);
            } else {
                source = QRect(105, 0, 35, 35);
            }
            painter.drawImage(QPoint(x * 32 + 1, y * 32 + 1), gridTiles,
                              sourceRect(gridTiles, source));
        }
    }
    return image;
}

void drawCaption(QImage& image, const QRect& rect, const QString& text, const QColor& colour,
                 Qt::Alignment alignment) {
    QPainter painter(&image);
    prepare(painter);
    painter.setFont(artFont(11));
    painter.setPen(colour);
    // AlignTop is always added to the caller's alignment, so the text hangs from the rectangle's
    // top.
    painter.drawText(rect, static_cast<int>(alignment | Qt::AlignTop), text);
}

QImage mainWindowScene(const Palette& palette, Language language, bool inPlay,
                       const QImage& pieceTiles, int scale) {
    // Keeps the top 746 of the background's rows.
    QImage image = copyPart(mainBackground(palette, scale), QRect(0, 0, 900, 746));
    QPainter painter(&image);
    const bool english = language == Language::English;
    if (english) {
        const QImage strip = englishMenuStrip(palette, scale);
        painter.drawImage(layout::kEnglishMenu.topLeft(), strip,
                          sourceRect(strip, QRect(0, 0, 134, 18)));
    }
    // The idle scene has only the background and, in English, the menu strip.
    if (!inPlay) {
        return image;
    }
    const QPoint panel = layout::kBoardPanel.topLeft();
    painter.drawImage(panel, boardPanel(palette, scale));
    if (english) {
        painter.drawImage(panel, englishInfoPanel(palette, scale));
    }
    const SampleBoard board = sampleBoard();
    painter.drawImage(panel + layout::kGrid.topLeft(), gridImage(gridTiles(scale), board));
    // Ended so that drawCaption can paint the same image; it is begun again before the pieces are
    // drawn.
    painter.end();
    // English uses its own rectangle for the time.
    const QRect timeRect = english ? layout::kTimeEnglish : layout::kTime;
    drawCaption(image, layout::kBoardCaption.translated(panel),
                word(language, "Plansza: ", "Board: ") + QStringLiteral("Wiatrak"));
    drawCaption(image, layout::kPlayer.translated(panel), QStringLiteral("Ala"));
    drawCaption(image, layout::kPackage.translated(panel), QStringLiteral("Klasyczny"));
    drawCaption(image, layout::kRound.translated(panel), QStringLiteral("3"));
    drawCaption(image, timeRect.translated(panel), QStringLiteral("127"));
    painter.begin(&image);
    // Pieces 1, 4, 8 and 10 already lie on their places; the rest wait at home.
    for (int piece = 1; piece <= 10; ++piece) {
        const bool placed = piece == 1 || piece == 4 || piece == 8 || piece == 10;
        const QPoint where = placed ? targetOf(board, piece) : homeOf(piece);
        drawPiece(painter, board, piece, where, pieceTiles);
    }
    return image;
}

QImage skinPreview(const Palette& palette, int scale) {
    const QImage scene =
        mainWindowScene(palette, Language::Polish, true, classicTiles(scale), scale);
    QImage preview =
        copyPart(scene, QRect(0, 0, 900, 746))
            .scaled(layout::kSkinPreview * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    preview.setDevicePixelRatio(scale);
    return preview;
}

}  // namespace tavora::artgen
