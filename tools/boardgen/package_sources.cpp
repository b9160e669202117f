/*
 * Turns package plans into the text sources. Each board is checked, cut into pieces by
 * partitionShape and written out by boardText. A package's boards, joined by blank lines, make its
 * file, and each package adds one tab-separated line to the list file, which comes last. The first
 * failed check returns only an error.
 */
#include "tools/boardgen/package_sources.h"

#include <set>

namespace tavora::boardgen {
namespace {

// Tabs and line breaks separate fields and lines in the sources, so a name holding one would break
// the format.
bool isPlainText(const std::string& text) {
    return !text.empty() && text.find_first_of("\t\r\n") == std::string::npos;
}

std::string where(const PackagePlan& package, const BoardPlan& board) {
    return package.file + ": board \"" + board.name + "\": ";
}

}  // namespace

std::string boardText(const std::string& name, const Partition& partition) {
    std::string text = "= " + name + "\n";
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            const int piece = partition.at(column, row);
            // Piece numbers 1..10 become letters: piece 3 gives 'a' + 2 = 'c'. A 0 cell lies
            // outside the shape and gives '.'.
            text += piece == 0 ? '.' : static_cast<char>('a' + piece - 1);
        }
        text += '\n';
    }
    return text;
}

Sources generateSources(const std::vector<PackagePlan>& packages) {
    Sources sources;
    std::string list;
    std::set<std::string> files;
    for (const PackagePlan& package : packages) {
        if (!isPlainText(package.file) || !isPlainText(package.name) ||
            !isPlainText(package.author) || package.file == kPackageListFile ||
            !files.insert(package.file).second) {
            return {{}, "package \"" + package.name + "\": bad or repeated file, name or author"};
        }
        std::string text;
        for (size_t i = 0; i < package.boards.size(); ++i) {
            const BoardPlan& board = package.boards[i];
            if (!isPlainText(board.name)) {
                return {{},
                        where(package, board) + "the name is empty or holds a tab or line break"};
            }
            if (!isConnected(board.shape)) {
                return {{}, where(package, board) + "the outline is not in one piece"};
            }
            if (board.pieces < 1 || board.pieces > kMaxPieces) {
                return {{}, where(package, board) + "a board has 1 to 10 pieces"};
            }
            // Package seed 7, third board (i = 2) gives seed 7002; unsigned arithmetic wraps
            // instead of overflowing.
            Random random(package.seed * 1000u + static_cast<uint32_t>(i));
            const std::optional<Partition> partition =
                partitionShape(board.shape, board.pieces,
                               balancedLimits(board.shape.cellCount(), board.pieces), random);
            if (!partition) {
                return {{}, where(package, board) + "no cut into pieces of balanced sizes"};
            }
            if (!text.empty()) {
                text += '\n';
            }
            text += boardText(board.name, *partition);
        }
        sources.files.push_back({package.file, text});
        list += package.file + '\t' + package.name + '\t' + package.author + '\n';
    }
    sources.files.push_back({kPackageListFile, list});
    return sources;
}

}  // namespace tavora::boardgen
