/*
 * Turns stored row texts into cell values, either as ten values or written straight into one row
 * of a grid.
 */
#include "data/board.h"

namespace tavora {

std::array<int32_t, kGridColumns> decodeRowText(QStringView text) {
    std::array<int32_t, kGridColumns> row;
    row.fill(kEmptyCell);
    if (!text.isEmpty()) {
        const char16_t first = text.at(0).unicode();
        if (first == u'm' || first == u'n' || first == u'p' || first == u's' || first == u'u') {
            return row;  // a row wholly outside the board
        }
    }
    // For example, "ab.k" gives 1 and 2, then 11 for each of the eight columns after them.
    for (qsizetype k = 0; k < kGridColumns && k < text.size(); ++k) {
        const char16_t c = text.at(k).unicode();
        if (c >= u'a' && c <= u'j') {
            row[static_cast<size_t>(k)] = c - u'a' + 1;
        }
    }
    return row;
}

void setCellRow(CellGrid& cells, int row, QStringView text) {
    const auto values = decodeRowText(text);
    for (int c = 1; c <= kGridColumns; ++c) {
        // Column c takes value c-1, so all ten columns of the row are written.
        cells.at(c, row) = values[static_cast<size_t>(c - 1)];
    }
}

}  // namespace tavora
