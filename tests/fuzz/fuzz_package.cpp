// The package reader on any file: listing (checkPackageFile) and reading
// (readPackage) as the game does, and the data tool's reader
// (readStoredPackage), must answer without a crash, a hang or an allocation
// the file's own numbers ask for. The game's boards are the tool's boards
// decoded, and what the tool reads packs into a file that reads the same.
#include "data/board_text.h"
#include "data/package_file.h"
#include "model/board_rules.h"
#include "tests/fuzz/file_input.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/plain_values.h"

using namespace tavora;
using namespace tavora::fuzz;

namespace {

bool sameBoards(const std::vector<StoredBoard>& a, const std::vector<StoredBoard>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || a[i].rows != b[i].rows) {
            return false;
        }
    }
    return true;
}

void checkBoard(const BoardRecord& board, const StoredBoard& stored) {
    FUZZ_CHECK(board.name == stored.name);
    for (int r = 1; r <= kGridRows; ++r) {
        const auto values = decodeRowText(stored.rows[static_cast<size_t>(r - 1)]);
        for (int c = 1; c <= kGridColumns; ++c) {
            const int32_t v = board.cells.at(c, r);
            FUZZ_CHECK(v == values[static_cast<size_t>(c - 1)]);
            FUZZ_CHECK(isPieceCell(v) || v == kEmptyCell);
        }
    }
    // The pieces the game derives lie on the grid and cover the board's cells.
    PieceRecords pieces;
    setupPieces(board.cells, pieces);
    int covered = 0;
    for (const PieceRecord& piece : pieces) {
        if (!piece.used) {
            continue;
        }
        covered += piece.cellCount;
        FUZZ_CHECK(piece.width >= 1 && piece.height >= 1);
        FUZZ_CHECK(piece.targetColumn >= 1 && piece.targetColumn + piece.width - 1 <= kGridColumns);
        FUZZ_CHECK(piece.targetRow >= 1 && piece.targetRow + piece.height - 1 <= kGridRows);
    }
    int pieceCells = 0;
    for (int32_t v : board.cells.values) {
        pieceCells += isPieceCell(v) ? 1 : 0;
    }
    FUZZ_CHECK(covered == pieceCells);
    (void)storedBoardProblems(stored);
}

// What the tool read packs into a package that reads back the same, and that
// the game lists and reads as far as its rows allow.
void checkPackedAgain(const StoredPackage& stored) {
    const QString again = fuzzPath("again.dat");
    FUZZ_CHECK(writePackage(again, stored));
    const std::optional<StoredPackage> back = readStoredPackage(again);
    FUZZ_CHECK(back && back->name == stored.name && back->author == stored.author);
    FUZZ_CHECK(back->declaredCount == static_cast<int32_t>(stored.boards.size()));
    FUZZ_CHECK(sameBoards(back->boards, stored.boards));
    const std::optional<PackageInfo> info = checkPackageFile(again);
    FUZZ_CHECK(info.has_value() == !stored.boards.empty());
    bool rowsPresent = true;
    for (const StoredBoard& board : stored.boards) {
        for (const QString& row : board.rows) {
            rowsPresent = rowsPresent && !row.isEmpty();
        }
    }
    Package package;
    FUZZ_CHECK(readPackage(again, package) == rowsPresent);
}

void readFile(const QString& path, qsizetype size) {
    const std::optional<PackageInfo> info = checkPackageFile(path);
    FUZZ_CHECK(!info || info->boardCount > 0);
    Package package;
    QString error;
    const bool read = readPackage(path, package, &error);
    FUZZ_CHECK(read || !error.isEmpty());
    // The list reads only the head of a package; what it takes agrees with
    // the whole file's reading.
    if (read) {
        FUZZ_CHECK(info.has_value() == !package.boards.empty());
        FUZZ_CHECK(!info || (info->name == package.name && info->author == package.author &&
                             info->boardCount == static_cast<int32_t>(package.boards.size())));
    }
    // Every board read stands for an element of its own in the file.
    FUZZ_CHECK(static_cast<qsizetype>(package.boards.size()) <= size / 8);

    const std::optional<StoredPackage> stored = readStoredPackage(path);
    FUZZ_CHECK(stored.has_value() == (size > 0));
    if (!stored) {
        return;
    }
    if (info) {
        FUZZ_CHECK(info->name == stored->name && info->author == stored->author);
        FUZZ_CHECK(stored->declaredCount == info->boardCount);
    }
    if (read) {
        FUZZ_CHECK(package.name == stored->name && package.author == stored->author);
        FUZZ_CHECK(stored->declaredCount == static_cast<int32_t>(package.boards.size()));
        FUZZ_CHECK(package.boards.size() <= stored->boards.size());
        for (size_t i = 0; i < package.boards.size(); ++i) {
            checkBoard(package.boards[i], stored->boards[i]);
        }
    }
    checkPackedAgain(*stored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    readAsGivenAndEnciphered(data, size, readFile);
    return 0;
}
