#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <vector>

// A board as package files hold it: a 10 x 10 grid of cell values, each the
// number of the piece that covers the cell in the solution or the mark of a
// cell outside the board.
namespace tavora {

inline constexpr int kGridColumns = 10;
inline constexpr int kGridRows = 10;
inline constexpr int kPieceCount = 10;
inline constexpr int kEmptyCell = 11;  // a cell that is not part of the board

// Cell values 1..10 name a piece. Anything else (the empty-cell mark 11, or
// the 0 of a board that was never filled) is outside the board.
inline constexpr bool isPieceCell(int32_t value) {
    return value >= 1 && value <= kPieceCount;
}

// A 10 x 10 array of cells addressed [column][row], both counted from 1.
struct CellGrid {
    std::array<int32_t, kGridColumns * kGridRows> values{};

    int32_t& at(int column, int row) { return values[index(column, row)]; }
    int32_t at(int column, int row) const { return values[index(column, row)]; }
    void fill(int32_t value) { values.fill(value); }
    bool operator==(const CellGrid&) const = default;

private:
    static constexpr int index(int column, int row) { return (column - 1) * kGridRows + (row - 1); }
};

struct BoardRecord {
    QString name;
    CellGrid cells;  // values 1..10 name a piece, kEmptyCell is outside the board
};

struct Package {
    QString author;
    QString name;
    std::vector<BoardRecord> boards;
};

// The ten cell values of one stored row, for columns 1..10: 'a'..'j' are
// pieces 1..10, any other character is outside the board, and a row that
// starts with 'm', 'n', 'p', 's' or 'u' lies wholly outside it. A short row
// leaves its missing columns outside the board.
std::array<int32_t, kGridColumns> decodeRowText(QStringView text);
// Decodes a stored row into row `row` (1..10) of the cells.
void setCellRow(CellGrid& cells, int row, QStringView text);

}  // namespace tavora
