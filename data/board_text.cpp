/*
 * Checks boards in two forms. The first is the text authors write, which parseBoardText turns into
 * stored boards ('.' becoming 'k') with numbered problems. The second is stored boards read back,
 * which storedRowProblem and storedBoardProblems judge. Both paths fill a local grid of piece
 * numbers, with 0 outside the board, and hand it to shapeProblems. That function reports a board
 * with no piece and any piece split into parts. The shape check runs only once every row has
 * passed, so a board is never judged on cells that failed to read.
 */
#include "data/board_text.h"

#include <array>

#include "data/board.h"

namespace tavora {
namespace {

constexpr int kRowLength = 10;

// Cells of a board as piece numbers (0 outside), [row][column] from 0.
using Cells = std::array<std::array<int, kRowLength>, kGridRows>;

// The pieces whose cells are not all connected side by side.
QList<int> disconnectedPieces(const Cells& cells) {
    // For each piece, a flood fill from one of its cells counts the cells reachable side by side;
    // reaching fewer than the piece has means it is in parts.
    QList<int> pieces;
    for (int piece = 1; piece <= kPieceCount; ++piece) {
        std::array<std::array<bool, kRowLength>, kGridRows> seen{};
        int total = 0;
        int startRow = -1;
        int startColumn = -1;
        for (int r = 0; r < kGridRows; ++r) {
            for (int c = 0; c < kRowLength; ++c) {
                if (cells[r][c] == piece) {
                    ++total;
                    // The start is the last cell found in row-major order; any cell of the piece
                    // would do.
                    startRow = r;
                    startColumn = c;
                }
            }
        }
        // A piece with no cells is not reported, so a board may use fewer than ten pieces.
        if (total == 0) {
            continue;
        }
        std::vector<std::pair<int, int>> stack{{startRow, startColumn}};
        // Cells are marked when pushed, not when popped, so none is counted twice.
        seen[startRow][startColumn] = true;
        int reached = 0;
        while (!stack.empty()) {
            const auto [r, c] = stack.back();
            stack.pop_back();
            ++reached;
            const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& step : steps) {
                const int nr = r + step[0];
                const int nc = c + step[1];
                if (nr >= 0 && nr < kGridRows && nc >= 0 && nc < kRowLength && !seen[nr][nc] &&
                    cells[nr][nc] == piece) {
                    seen[nr][nc] = true;
                    stack.emplace_back(nr, nc);
                }
            }
        }
        if (reached != total) {
            pieces.append(piece);
        }
    }
    return pieces;
}

QString pieceLetters(const QList<int>& pieces) {
    QStringList letters;
    for (int piece : pieces) {
        // Piece 3 becomes "c", and the list [2, 5] gives "b, e".
        letters.append(QString(QChar(u'a' + piece - 1)));
    }
    return letters.join(QStringLiteral(", "));
}

// The shape problems of a complete board: no piece, or pieces in parts.
QStringList shapeProblems(const Cells& cells) {
    QStringList problems;
    bool anyPiece = false;
    for (const auto& row : cells) {
        for (int v : row) {
            anyPiece = anyPiece || v != 0;
        }
    }
    if (!anyPiece) {
        problems.append(QStringLiteral("the board has no piece"));
    }
    const QList<int> parts = disconnectedPieces(cells);
    if (!parts.isEmpty()) {
        problems.append(
            QStringLiteral("the cells of piece %1 are not connected").arg(pieceLetters(parts)));
    }
    return problems;
}

}  // namespace

BoardText parseBoardText(const QString& text) {
    BoardText result;
    // Line numbers come from this split: index i is line i + 1. A CR before each LF is dropped by
    // lineText.
    const QStringList lines = text.split(u'\n');
    qsizetype i = 0;
    auto lineText = [&](qsizetype index) {
        QString line = lines[index];
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        return line;
    };
    while (i < lines.size()) {
        const QString header = lineText(i);
        // Whitespace-only lines count as blank, both between boards and as the end of a board.
        if (header.trimmed().isEmpty()) {
            ++i;
            continue;
        }
        const int headerLine = static_cast<int>(i + 1);
        if (!header.startsWith(u'=')) {
            result.problems.push_back(
                {headerLine, QStringLiteral("expected a board header '= Board name'")});
            // Skip to the next blank line and go on.
            while (i < lines.size() && !lineText(i).trimmed().isEmpty()) {
                ++i;
            }
            continue;
        }
        StoredBoard board;
        // Everything after "=" is the name, trimmed, so "=  Castle " gives "Castle".
        board.name = header.mid(1).trimmed();
        Cells cells{};
        int rows = 0;
        bool malformed = false;
        ++i;
        while (i < lines.size() && !lineText(i).trimmed().isEmpty()) {
            const QString row = lineText(i);
            const int lineNumber = static_cast<int>(i + 1);
            // Rows past the tenth are each reported but still consumed, so the whole block up to
            // the blank line belongs to this board.
            if (rows >= kGridRows) {
                result.problems.push_back(
                    {lineNumber,
                     QStringLiteral("board \"%1\" has more than ten rows").arg(board.name)});
                malformed = true;
            } else if (row.size() != kRowLength) {
                result.problems.push_back(
                    {lineNumber,
                     QStringLiteral("row of %1 characters; a row holds ten").arg(row.size())});
                malformed = true;
            } else {
                QString stored;
                for (int c = 0; c < kRowLength; ++c) {
                    const QChar ch = row[c];
                    if (ch >= u'a' && ch <= u'j') {
                        cells[rows][c] = ch.unicode() - u'a' + 1;
                        stored += ch;
                    } else if (ch == u'.') {
                        // '.' is stored as 'k', the stored mark for a cell outside the board, and
                        // its grid value stays 0.
                        stored += u'k';
                    } else {
                        result.problems.push_back(
                            {lineNumber, QStringLiteral("character '%1' in column %2 is neither a "
                                                        "piece 'a'..'j' nor '.'")
                                             .arg(ch)
                                             .arg(c + 1)});
                        malformed = true;
                        // A bad character is stored as outside the board, so the row keeps ten
                        // characters.
                        stored += u'k';
                    }
                }
                board.rows[static_cast<size_t>(rows)] = stored;
            }
            ++rows;
            ++i;
        }
        // Reported at the header line, since the board as a whole is short.
        if (rows < kGridRows) {
            result.problems.push_back(
                {headerLine, QStringLiteral("board \"%1\" has %2 rows; a board has ten")
                                 .arg(board.name)
                                 .arg(rows)});
            malformed = true;
        }
        if (!malformed) {
            for (const QString& problem : shapeProblems(cells)) {
                result.problems.push_back(
                    {headerLine, QStringLiteral("board \"%1\": %2").arg(board.name, problem)});
            }
        }
        // A malformed board is still returned, so ok(), not the board list, tells whether the text
        // can be used.
        result.boards.push_back(std::move(board));
    }
    if (result.boards.empty() && result.problems.empty()) {
        result.problems.push_back({0, QStringLiteral("the text holds no board")});
    }
    return result;
}

QString storedRowProblem(QStringView row) {
    // Length is checked first, so the character checks below may read row[0].
    if (row.size() != kRowLength) {
        return row.size() == 1 ? QStringLiteral("has 1 character, not ten")
                               : QStringLiteral("has %1 characters, not ten").arg(row.size());
    }
    const auto isCellLetter = [](QChar c) { return c >= u'a' && c <= u'k'; };
    // The game reads a row starting with one of these as wholly outside the
    // board, whatever follows.
    const auto isOutsideMark = [](QChar c) {
        return c == u'm' || c == u'n' || c == u'p' || c == u's' || c == u'u';
    };
    const bool wholeRowOutside = isOutsideMark(row[0]);
    for (qsizetype c = 0; c < row.size(); ++c) {
        const QChar ch = row[c];
        // In a wholly outside row the outside marks may recur anywhere; in any other row they are
        // faults. Only the first faulty character is reported.
        if (isCellLetter(ch) || (wholeRowOutside && isOutsideMark(ch))) {
            continue;
        }
        // A control character shows as its code, for example a tab as U+0009.
        const QString shown =
            ch.isPrint() ? QString(ch)
                         : QStringLiteral("U+%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
        return QStringLiteral(
                   "holds '%1' in column %2, which is neither a piece 'a'..'j' nor "
                   "'k' for a cell outside the board")
            .arg(shown)
            .arg(c + 1);
    }
    return {};
}

QStringList storedBoardProblems(const StoredBoard& board) {
    QStringList problems;
    Cells cells{};
    for (int r = 0; r < kGridRows; ++r) {
        const QString& row = board.rows[static_cast<size_t>(r)];
        // An empty row adds a problem, which also keeps the shape check below from running.
        if (row.isEmpty()) {
            problems.append(QStringLiteral("row %1 is missing or cannot be deciphered").arg(r + 1));
            continue;
        }
        if (const QString problem = storedRowProblem(row); !problem.isEmpty()) {
            problems.append(QStringLiteral("row %1 %2").arg(QString::number(r + 1), problem));
        }
        const auto values = decodeRowText(row);
        for (int c = 0; c < kRowLength; ++c) {
            const int32_t v = values[static_cast<size_t>(c)];
            // Outside cells, whether 'k' or a whole row marked outside, become 0 as shapeProblems
            // expects.
            cells[r][c] = isPieceCell(v) ? v : 0;
        }
    }
    // Rows with faults decode unreliably, so shape is judged only on a board whose rows all
    // passed.
    if (problems.isEmpty()) {
        problems += shapeProblems(cells);
    }
    return problems;
}

}  // namespace tavora
