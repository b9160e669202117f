// The package reader on any file: listing and reading must answer without a
// crash, a hang or an allocation the file's own numbers ask for.
#include "data/package_file.h"
#include "model/board_rules.h"
#include "tests/fuzz/file_input.h"

using namespace tavora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzzInputFile(data, size);
    const std::optional<PackageInfo> info = checkPackageFile(path);
    Package package;
    if (readPackage(path, package)) {
        if (info && package.boards.size() != static_cast<size_t>(info->boardCount)) {
            __builtin_trap();  // listing and reading disagree on the count
        }
        for (const BoardRecord& board : package.boards) {
            PieceRecords pieces;
            setupPieces(board.cells, pieces);
        }
    }
    (void)readStoredPackage(path);
    return 0;
}
