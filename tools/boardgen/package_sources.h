#pragma once

#include <string>
#include <vector>

#include "tools/boardgen/package_plans.h"
#include "tools/boardgen/partition.h"

// The text sources of packages, which the data tool packs into the game's
// package files:
//
//   = Board name
//   ten lines of ten characters, one per row from the top: 'a'..'j' is the
//   piece covering the cell (piece 1..10), '.' a cell outside the board
//
// with a blank line between boards, UTF-8, LF line ends. The list file
// packages.txt has one line per package: FILE <TAB> NAME <TAB> AUTHOR.
namespace tavora::boardgen {

inline constexpr char kPackageListFile[] = "packages.txt";

// The text of one board: its name line and its ten rows.
std::string boardText(const std::string& name, const Partition& partition);

struct SourceFile {
    std::string name;  // file name, without folder
    std::string text;
};

// The files of every package, then the list file; or, when a plan cannot be
// made (a name that is empty or holds a tab or line break, a disconnected
// outline, a piece count outside 1..10, or no cut whose pieces keep to the
// balanced sizes), an error that names the package and board and no files.
struct Sources {
    std::vector<SourceFile> files;
    std::string error;
};

// Each board is cut with a seed of its own (the package's seed and its
// place), so editing one board does not change the others.
Sources generateSources(const std::vector<PackagePlan>& packages);

}  // namespace tavora::boardgen
