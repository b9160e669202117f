#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "data/package_file.h"

// The plain-text form in which package authors write boards:
//
//   = Board name
//   ..aab.....      ten lines of ten characters: 'a'..'j' for the piece
//   ..abb.....      covering the cell, '.' for a cell outside the board
//   ...
//
// with boards separated by blank lines.
namespace tavora {

struct BoardTextProblem {
    int line = 0;  // 1-based line of the text; 0 when the problem is the whole text
    QString message;
};

struct BoardText {
    std::vector<StoredBoard> boards;  // rows in the stored form ('k' outside the board)
    std::vector<BoardTextProblem> problems;
    bool ok() const { return problems.empty(); }
};

// Reads boards from the text, with a problem for every malformed board
// (wrong size, a character that is not a piece, no piece at all) and every
// piece whose cells are not connected.
BoardText parseBoardText(const QString& text);

// What is wrong with a stored row text, or an empty text when it is one the
// game reads as it is meant: ten characters, each 'a'..'j' (the piece on the
// cell) or 'k' (a cell outside the board); or a row wholly outside the board,
// which starts with 'm', 'n', 'p', 's' or 'u' and holds only such letters
// and 'a'..'k' after it. The problem reads after the row's name ("row 3 ").
QString storedRowProblem(QStringView row);

// What is wrong with one stored board, in the terms of the game: a row that
// is empty or breaks the rule above, no piece, pieces whose cells do not
// touch one another side by side.
QStringList storedBoardProblems(const StoredBoard& board);

}  // namespace tavora
