#pragma once

#include <QString>
#include <array>

#include "data/board.h"
#include "data/package_file.h"

namespace tavora {

// A board from ten rows of text, top row first, read as a package file's
// rows are: 'a'..'j' for the piece on the cell, any other character (a '.'
// reads best) for a cell outside the board.
inline BoardRecord boardOf(const QString& name, const std::array<const char*, kGridRows>& rows) {
    StoredBoard stored;
    stored.name = name;
    for (size_t r = 0; r < rows.size(); ++r) {
        stored.rows[r] = QString::fromLatin1(rows[r]);
    }
    return boardRecord(stored);
}

inline CellGrid gridOf(const std::array<const char*, kGridRows>& rows) {
    return boardOf(QString(), rows).cells;
}

}  // namespace tavora
