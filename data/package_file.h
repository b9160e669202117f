#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "data/board.h"
#include "data/package_info.h"
#include "data/unreadable_value.h"

// Package files: a named set of boards in an XML file whose every value is
// enciphered. The program only reads them; the tools write them.
namespace tavora {

inline constexpr auto kPackageFolder = "Zestawy/";
inline constexpr auto kPackageMask = "*.dat";

// The integer of a stored number: decimal digits with an optional sign,
// within 32 bits, leading zeros allowed in any number; nothing else (an
// empty text included) is a number.
std::optional<int32_t> parseStoredInteger(const QString& text);

// Reads the head of a package file: its name, author and number of boards.
// Fails when the number is missing, not an integer, or not positive (a
// package without boards cannot be played). An undecipherable name or
// author reads as empty.
std::optional<PackageInfo> checkPackageFile(const QString& path);

// Reads a whole package. Boards are read one by one up to the stored number,
// so a number larger than the boards really present fails at the first
// missing board without making room for the rest. On failure `into` holds
// nothing worth keeping and `error` (if given) says why.
bool readPackage(const QString& path, Package& into, QString* error = nullptr);

// What listing the package folder found: the usable packages in folder
// order, and the bare names of the files that were left out as damaged.
struct PackageListing {
    bool folderHasFiles = false;
    PackageList packages;
    QStringList damagedFiles;
};
PackageListing listPackages(const QString& programFolder);

// A board as stored: its name and ten row texts of ten letters, "a".."j" for
// the piece on the cell and "k" for a cell outside the board.
struct StoredBoard {
    QString name;
    std::array<QString, kGridRows> rows;
};

struct StoredPackage {
    QString name;
    QString author;
    std::vector<StoredBoard> boards;
    // The number of boards the file says it holds (its "Il"), when that is
    // an integer; writing stores the number of boards instead.
    std::optional<int32_t> declaredCount;
    // What readStoredPackage found but could not read, in file order: values
    // that do not decipher (read as empty texts above), and "Il" when it is
    // missing or no number. Writing ignores it.
    std::vector<UnreadableValue> unreadable;
};

// The row texts of a board's cells, and back: the cells of stored rows, read
// as the game reads a package's boards.
StoredBoard storedBoard(const BoardRecord& board);
BoardRecord boardRecord(const StoredBoard& stored);

// Writes a package file in the form the program reads (UTF-16LE with its
// byte-order mark, tab-indented, CR LF), atomically.
bool writePackage(const QString& path, const StoredPackage& package, QString* error = nullptr);
// The bytes writePackage writes.
QByteArray storedPackageBytes(const StoredPackage& package);

// Reads the stored form back without judging it (for the tools): the row
// texts as they are, and every board element from "Plan0" on as long as they
// follow one another, whatever the stored number says; what cannot be read
// is listed in `unreadable`. No value only when the file cannot be read at
// all (missing, unreadable, too large or empty).
std::optional<StoredPackage> readStoredPackage(const QString& path, QString* error = nullptr);

}  // namespace tavora
