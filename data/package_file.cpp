/*
 * Reads and writes package files, XML documents whose every value is a field-cipher text. Three
 * readers share the element names. checkPackageFile loads only until headRead sees the head, then
 * checks the board count. readPackage reads the boards the count names and fails at the first gap.
 * readStoredPackage reads boards in sequence and lists what it cannot decipher. Writing goes
 * through buildPackageDocument, so writePackage and storedPackageBytes build the same document.
 * storedBoard and boardRecord convert between cell grids and row texts.
 */
#include "data/package_file.h"

#include <QFileInfo>

#include "data/board.h"
#include "data/field_cipher.h"
#include "data/folder_listing.h"
#include "data/text_codec.h"
#include "data/xml_document.h"

namespace tavora {
namespace {

const QString kRoot = QStringLiteral("Zestaw");
const QString kName = QStringLiteral("NameZ");
const QString kAuthor = QStringLiteral("Autor");
const QString kCount = QStringLiteral("Il");
const QString kBoardName = QStringLiteral("Nm");

QString boardElement(int index) {
    return QStringLiteral("Plan") + QString::number(index);
}
QString rowElement(int row) {
    return QStringLiteral("W") + QString::number(row);
}
// Rows are written under "w1".."w10" but looked up under "W1".."W10"; the names differ only in
// letter case.
QString writtenRowElement(int row) {
    return QStringLiteral("w") + QString::number(row);
}

// The deciphered text of an element, or the empty text when it is missing.
// Lookups here never create elements: a hostile count must not make the
// reader build millions of empty ones.
QString valueOf(const XmlNode* parent, const QString& name) {
    // A null parent, as when the document has no Zestaw element, gives the empty text, so callers
    // need not check the root first.
    const XmlNode* node = parent != nullptr ? parent->childByName(name) : nullptr;
    return node != nullptr ? decipherField(node->text()) : QString();
}

const XmlNode* packageRoot(const XmlDocument& document) {
    return document.root().childByName(kRoot);
}

// Whether the package's head has been read: its name, author and number of
// boards, the first of each in the first package element. Nothing read
// after them could change what the list takes of the file, so the reading
// of a long package may end there.
bool headRead(const XmlNode& added) {
    // Answers true only when the added node is a head element (names compared without case) inside
    // the first Zestaw element below the document root, and that element now holds all three; any
    // deeper or other node gives false.
    const XmlNode* package = added.parent();
    if (package == nullptr || package->parent() == nullptr ||
        package->parent()->parent() != nullptr) {
        return false;  // not a child of a top-level element
    }
    const auto isHeadName = [](QStringView name) {
        return equalsNoCase(name, kName) || equalsNoCase(name, kAuthor) ||
               equalsNoCase(name, kCount);
    };
    if (!isHeadName(added.name()) || package->parent()->childByName(kRoot) != package) {
        return false;
    }
    return package->childByName(kName) != nullptr && package->childByName(kAuthor) != nullptr &&
           package->childByName(kCount) != nullptr;
}

}  // namespace

std::optional<int32_t> parseStoredInteger(const QString& text) {
    QStringView digits(text);
    bool negative = false;
    if (!digits.isEmpty() && (digits.front() == u'+' || digits.front() == u'-')) {
        negative = digits.front() == u'-';
        digits = digits.mid(1);
    }
    // Leading zeros carry no value, however many there are; the last digit
    // stays, so that "000" is 0.
    while (digits.size() > 1 && digits.front() == u'0') {
        // "-0042" becomes "42" after the sign; "-000" becomes "0".
        digits = digits.mid(1);
    }
    // Past ten significant digits no value fits in 32 bits; stopping there
    // also keeps the sum below far from overflowing.
    constexpr qsizetype kMaxDigits = 10;
    // A lone sign leaves no digits and is refused. Ten digits keep the int64 sum below 10^10, and
    // the range check then refuses "2147483648" while "-2147483648" fits.
    if (digits.isEmpty() || digits.size() > kMaxDigits) {
        return std::nullopt;
    }
    int64_t value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c.unicode() - u'0');
    }
    value = negative ? -value : value;
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

std::optional<PackageInfo> checkPackageFile(const QString& path) {
    XmlDocument document;
    // A file that does not parse meets missing elements below.
    document.loadFromFile(path, kMaxXmlFileSize, headRead);
    if (document.loadStatus() == XmlLoadStatus::FileMissing ||
        document.loadStatus() == XmlLoadStatus::CannotRead) {
        return std::nullopt;
    }
    const XmlNode* root = packageRoot(document);
    PackageInfo info;
    info.filePath = path;
    info.name = valueOf(root, kName);
    info.author = valueOf(root, kAuthor);
    const std::optional<int32_t> count = parseStoredInteger(valueOf(root, kCount));
    // Zero fails here though readPackage accepts it, so the list only offers packages with boards.
    if (!count || *count <= 0) {
        return std::nullopt;
    }
    info.boardCount = *count;
    return info;
}

bool readPackage(const QString& path, Package& into, QString* error) {
    auto fail = [error](QString why) {
        if (error != nullptr) {
            *error = std::move(why);
        }
        return false;
    };
    XmlDocument document;
    document.loadFromFile(path);
    if (document.loadStatus() == XmlLoadStatus::FileMissing ||
        document.loadStatus() == XmlLoadStatus::CannotRead) {
        return fail(document.loadError());
    }
    const XmlNode* root = packageRoot(document);
    into = Package{};
    into.name = valueOf(root, kName);
    into.author = valueOf(root, kAuthor);
    const std::optional<int32_t> count = parseStoredInteger(valueOf(root, kCount));
    // A missing root gives no count, so this return also keeps the null root from being used
    // below.
    if (!count || *count < 0) {
        return fail(QStringLiteral("the number of boards is not a number"));
    }
    for (int i = 0; i < *count; ++i) {
        // Boards are looked up one index at a time: an "Il" of 1000000 over two boards fails at
        // Plan2 without reserving room.
        const XmlNode* element = root->childByName(boardElement(i));
        if (element == nullptr) {
            return fail(QStringLiteral("board %1 is missing").arg(i));
        }
        BoardRecord board;
        board.name = valueOf(element, kBoardName);
        for (int r = 1; r <= kGridRows; ++r) {
            const QString text = valueOf(element, rowElement(r));
            // Missing and undecipherable rows both read as empty and fail alike.
            if (text.isEmpty()) {
                return fail(
                    QStringLiteral("row %1 of board %2 is missing or damaged").arg(r).arg(i));
            }
            setCellRow(board.cells, r, text);
        }
        into.boards.push_back(std::move(board));
    }
    return true;
}

PackageListing listPackages(const QString& programFolder) {
    PackageListing listing;
    // The program folder is joined as given, so it must end with a separator for the path to name
    // the subfolder.
    const QString folder = programFolder + QString::fromLatin1(kPackageFolder);
    const QStringList names = listFiles(folder, QString::fromLatin1(kPackageMask));
    // This is true even when every file proves damaged, so callers can tell an empty folder from
    // one holding only damaged files.
    listing.folderHasFiles = !names.isEmpty();
    for (const QString& name : names) {
        if (std::optional<PackageInfo> info = checkPackageFile(folder + name)) {
            listing.packages.push_back(std::move(*info));
        } else {
            listing.damagedFiles.append(name);
        }
    }
    return listing;
}

StoredBoard storedBoard(const BoardRecord& board) {
    StoredBoard stored;
    stored.name = board.name;
    for (int r = 1; r <= kGridRows; ++r) {
        QString row;
        for (int c = 1; c <= kGridColumns; ++c) {
            const int32_t v = board.cells.at(c, r);
            // Piece values count from 1, so 1 gives "a" and 3 gives "c"; every other value becomes
            // "k".
            row += isPieceCell(v) ? QChar(u'a' + (v - 1)) : QChar(u'k');
        }
        stored.rows[static_cast<size_t>(r - 1)] = row;
    }
    return stored;
}

BoardRecord boardRecord(const StoredBoard& stored) {
    BoardRecord board;
    board.name = stored.name;
    for (int r = 1; r <= kGridRows; ++r) {
        setCellRow(board.cells, r, stored.rows[static_cast<size_t>(r - 1)]);
    }
    return board;
}

namespace {

void buildPackageDocument(XmlDocument& document, const StoredPackage& package) {
    XmlNode* root = document.node(kRoot, true);
    root->childByName(kName, true)->setText(encipherField(package.name));
    root->childByName(kAuthor, true)->setText(encipherField(package.author));
    // The count written is the number of boards, never declaredCount.
    root->childByName(kCount, true)->setText(encipherField(QString::number(package.boards.size())));
    for (size_t i = 0; i < package.boards.size(); ++i) {
        const StoredBoard& board = package.boards[i];
        XmlNode* element = root->childByName(boardElement(static_cast<int>(i)), true);
        element->childByName(kBoardName, true)->setText(encipherField(board.name));
        for (int r = 1; r <= kGridRows; ++r) {
            element->childByName(writtenRowElement(r), true)
                ->setText(encipherField(board.rows[static_cast<size_t>(r - 1)]));
        }
    }
    document.setUnicode(true);
}

}  // namespace

QByteArray storedPackageBytes(const StoredPackage& package) {
    XmlDocument document;
    buildPackageDocument(document, package);
    return document.toFileBytes();
}

bool writePackage(const QString& path, const StoredPackage& package, QString* error) {
    XmlDocument document;
    buildPackageDocument(document, package);
    return document.saveToFile(path, error);
}

std::optional<StoredPackage> readStoredPackage(const QString& path, QString* error) {
    XmlDocument document;
    // For any other failed status the read goes on with whatever the document holds; only these
    // four statuses end it.
    if (!document.loadFromFile(path) && (document.loadStatus() == XmlLoadStatus::FileMissing ||
                                         document.loadStatus() == XmlLoadStatus::CannotRead ||
                                         document.loadStatus() == XmlLoadStatus::TooLarge ||
                                         document.loadStatus() == XmlLoadStatus::Empty)) {
        if (error != nullptr) {
            *error = document.loadError();
        }
        return std::nullopt;
    }
    const XmlNode* root = packageRoot(document);
    StoredPackage package;
    // The deciphered value, as the game reads it; one that is there and does
    // not decipher is noted.
    const auto value = [&package](const XmlNode* parent, const QString& name, qsizetype record) {
        const XmlNode* node = parent != nullptr ? parent->childByName(name) : nullptr;
        if (node == nullptr) {
            return QString();
        }
        std::optional<QString> plain = tryDecipherField(node->text());
        if (!plain) {
            package.unreadable.push_back({record, name});
            return QString();
        }
        return *plain;
    };
    package.name = value(root, kName, -1);
    package.author = value(root, kAuthor, -1);
    // An "Il" that does not decipher is already noted by value. The size check adds the one note
    // for a missing or non-numeric count only when no note was added.
    const qsizetype unreadableBefore = static_cast<qsizetype>(package.unreadable.size());
    package.declaredCount = parseStoredInteger(value(root, kCount, -1));
    if (!package.declaredCount &&
        static_cast<qsizetype>(package.unreadable.size()) == unreadableBefore) {
        package.unreadable.push_back({-1, kCount});  // missing or no number
    }
    // A null root ends the loop at once. Boards are taken from Plan0 while they follow one
    // another: Plan0, Plan1, Plan3 give two boards, whatever "Il" says.
    for (int i = 0; root != nullptr; ++i) {
        const XmlNode* element = root->childByName(boardElement(i));
        if (element == nullptr) {
            break;
        }
        StoredBoard board;
        board.name = value(element, kBoardName, i);
        for (int r = 1; r <= kGridRows; ++r) {
            board.rows[static_cast<size_t>(r - 1)] = value(element, rowElement(r), i);
        }
        package.boards.push_back(std::move(board));
    }
    return package;
}

}  // namespace tavora
