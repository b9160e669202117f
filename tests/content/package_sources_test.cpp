#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <vector>

#include "data/text_codec.h"
#include "tools/boardgen/partition.h"

// The text sources of the shipped packages (content/packages/), which the
// build packs into the game's package files. Each board is a name line
// "= Name" and ten rows of ten characters: 'a'..'j' for the piece that
// covers the cell, '.' for a cell outside the board; boards are separated by
// one blank line. Pieces are lettered from 'a' without gaps, so a board of N
// pieces uses exactly the first N letters.
namespace tavora {
namespace {

constexpr int kSide = 10;
const QString kFolder = QStringLiteral(TAVORA_SOURCE_DIR "/content/packages/");

// The file as text; fails the test when it is missing or not valid UTF-8.
QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(file.readAll());
    EXPECT_FALSE(decoder.hasError()) << path.toStdString() << " is not UTF-8";
    return text;
}

// Whether the cells for which `inside` holds form one group under the
// 4-neighbourhood.
template <typename Inside>
bool oneGroup(const QStringList& rows, Inside inside) {
    std::vector<std::pair<int, int>> stack;
    int total = 0;
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            if (inside(rows[row][column])) {
                ++total;
                if (stack.empty()) {
                    stack.emplace_back(column, row);
                }
            }
        }
    }
    if (total == 0) {
        return false;
    }
    bool seen[kSide][kSide] = {};
    seen[stack.front().second][stack.front().first] = true;
    int reached = 0;
    while (!stack.empty()) {
        const auto [column, row] = stack.back();
        stack.pop_back();
        ++reached;
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& step : steps) {
            const int c = column + step[0], r = row + step[1];
            if (c >= 0 && c < kSide && r >= 0 && r < kSide && !seen[r][c] && inside(rows[r][c])) {
                seen[r][c] = true;
                stack.emplace_back(c, r);
            }
        }
    }
    return reached == total;
}

// What is wrong with a board's rows, or nothing for a sound board: ten rows
// of ten letters and dots, pieces lettered from 'a' without gaps, each piece
// and the whole outline in one piece, and no second way to lay the pieces
// into the outline (the game accepts a piece only on its own place).
QStringList boardProblems(const QStringList& rows) {
    QStringList problems;
    if (rows.size() != kSide) {
        return {QStringLiteral("%1 rows instead of 10").arg(rows.size())};
    }
    int highest = 0;
    QSet<QChar> letters;
    for (const QString& row : rows) {
        if (row.size() != kSide) {
            return {QStringLiteral("a row of %1 characters: \"%2\"").arg(row.size()).arg(row)};
        }
        for (const QChar c : row) {
            if (c == u'.') {
                continue;
            }
            if (c < u'a' || c > u'j') {
                return {QStringLiteral("character '%1' is no piece and no dot").arg(c)};
            }
            letters.insert(c);
            highest = std::max(highest, c.unicode() - u'a' + 1);
        }
    }
    if (letters.isEmpty()) {
        return {QStringLiteral("no piece")};
    }
    if (letters.size() != highest) {
        problems << QStringLiteral("pieces are not lettered a..%1 without gaps")
                        .arg(QChar(u'a' + highest - 1));
    }
    for (const QChar letter : letters) {
        if (!oneGroup(rows, [letter](QChar c) { return c == letter; })) {
            problems << QStringLiteral("piece %1 is not in one piece").arg(letter);
        }
    }
    if (!oneGroup(rows, [](QChar c) { return c != u'.'; })) {
        problems << QStringLiteral("the outline is not in one piece");
    }
    if (problems.isEmpty()) {
        boardgen::Partition partition;
        boardgen::Shape outline;
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column) {
                if (rows[row][column] != u'.') {
                    partition.pieces[static_cast<size_t>(row * kSide + column)] =
                        rows[row][column].unicode() - u'a' + 1;
                    outline.add(column, row);
                }
            }
        }
        if (boardgen::countTilings(outline, partition, 2) != 1) {
            problems << QStringLiteral("the pieces fill the outline in more than one way");
        }
    }
    return problems;
}

struct Board {
    QString name;
    QStringList rows;
    int line = 0;  // of the name, from 1
};

struct PackageSource {
    QString file;
    QString name;
    QString author;
    std::vector<Board> boards;
};

// Splits a package source into boards; layout faults fail the test with the
// file and line. The rows themselves are judged by boardProblems().
std::vector<Board> parseBoards(const QString& file, const QString& text) {
    std::vector<Board> boards;
    if (!text.endsWith(u'\n') || text.endsWith(QStringLiteral("\n\n"))) {
        ADD_FAILURE() << file.toStdString() << ": must end with one line break";
    }
    const QStringList lines = text.split(u'\n');
    int at = 0;
    while (at < lines.size() && !(at == lines.size() - 1 && lines[at].isEmpty())) {
        const QString& header = lines[at];
        if (!header.startsWith(QStringLiteral("= "))) {
            ADD_FAILURE() << file.toStdString() << ":" << at + 1 << ": expected \"= Name\", got \""
                          << header.toStdString() << "\"";
            return boards;
        }
        Board board{header.mid(2), lines.mid(at + 1, kSide), at + 1};
        boards.push_back(board);
        at += 1 + kSide;
        if (at < lines.size() - 1) {
            if (!lines[at].isEmpty()) {
                ADD_FAILURE() << file.toStdString() << ":" << at + 1
                              << ": expected a blank line between boards";
                return boards;
            }
            ++at;
        }
    }
    return boards;
}

// The packages of packages.txt, in its order, with their boards.
std::vector<PackageSource> readPackages() {
    std::vector<PackageSource> packages;
    const QString list = readText(kFolder + QStringLiteral("packages.txt"));
    for (const QString& line : list.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() != 3) {
            ADD_FAILURE() << "packages.txt: not FILE<TAB>NAME<TAB>AUTHOR: " << line.toStdString();
            continue;
        }
        PackageSource package{fields[0], fields[1], fields[2], {}};
        if (!QFile::exists(kFolder + package.file)) {
            ADD_FAILURE() << "packages.txt names a missing file " << package.file.toStdString();
            continue;
        }
        package.boards = parseBoards(package.file, readText(kFolder + package.file));
        packages.push_back(std::move(package));
    }
    return packages;
}

TEST(PackageSources, ListNamesAtLeastThreePackagesOfSixtyBoardsInAll) {
    const std::vector<PackageSource> packages = readPackages();
    ASSERT_GE(packages.size(), 3u);
    QSet<QString> files, names;
    size_t boards = 0;
    for (const PackageSource& package : packages) {
        SCOPED_TRACE(package.file.toStdString());
        EXPECT_FALSE(package.name.trimmed().isEmpty());
        EXPECT_FALSE(package.author.trimmed().isEmpty());
        // Stored names are Windows-1250; the packer must not alter them.
        EXPECT_TRUE(isWindows1250Encodable(package.name));
        EXPECT_TRUE(isWindows1250Encodable(package.author));
        // Players find their package again by name, so names are unique.
        EXPECT_FALSE(names.contains(package.name));
        EXPECT_FALSE(files.contains(package.file));
        names.insert(package.name);
        files.insert(package.file);
        EXPECT_FALSE(package.boards.empty());
        boards += package.boards.size();
    }
    EXPECT_GE(boards, 60u);
    // Every source in the folder is listed, so none is left unpacked.
    const QStringList sources = QDir(kFolder).entryList({QStringLiteral("*.txt")}, QDir::Files);
    EXPECT_EQ(sources.size(), files.size() + 1) << "a package source is missing from packages.txt";
}

TEST(PackageSources, EveryBoardIsNamedAndSolvableOneWayOnly) {
    for (const PackageSource& package : readPackages()) {
        QSet<QString> names;
        for (const Board& board : package.boards) {
            const std::string where = package.file.toStdString() + ":" +
                                      std::to_string(board.line) + " " + board.name.toStdString();
            EXPECT_FALSE(board.name.trimmed().isEmpty()) << where;
            EXPECT_TRUE(isWindows1250Encodable(board.name)) << where;
            EXPECT_FALSE(names.contains(board.name)) << where << ": name used twice";
            names.insert(board.name);
            EXPECT_EQ(boardProblems(board.rows).join(QStringLiteral("; ")).toStdString(), "")
                << where;
        }
    }
}

// Players meet the packages in the order of the list: from few pieces to many.
TEST(PackageSources, PackagesGradeFromFewPiecesToMany) {
    const std::vector<PackageSource> packages = readPackages();
    ASSERT_FALSE(packages.empty());
    auto pieceRange = [](const PackageSource& package) {
        int fewest = 10, most = 0;
        for (const Board& board : package.boards) {
            QSet<QChar> letters;
            for (const QString& row : board.rows) {
                for (const QChar c : row) {
                    if (c != u'.') {
                        letters.insert(c);
                    }
                }
            }
            fewest = std::min(fewest, static_cast<int>(letters.size()));
            most = std::max(most, static_cast<int>(letters.size()));
        }
        return std::pair(fewest, most);
    };
    EXPECT_LE(pieceRange(packages.front()).second, 4) << "the first package is for beginners";
    EXPECT_GE(pieceRange(packages.back()).first, 9) << "the last package is for masters";
    for (size_t i = 1; i < packages.size(); ++i) {
        EXPECT_LE(pieceRange(packages[i - 1]).first, pieceRange(packages[i]).first);
        EXPECT_LE(pieceRange(packages[i - 1]).second, pieceRange(packages[i]).second);
    }
}

// The checker above must see the faults it is there for.
TEST(PackageSources, BoardCheckerFindsEachFault) {
    const QString empty(kSide, u'.');
    auto board = [&](std::initializer_list<const char*> top) {
        QStringList rows;
        for (const char* row : top) {
            rows << QString::fromLatin1(row);
        }
        while (rows.size() < kSide) {
            rows << empty;
        }
        return rows;
    };
    const struct {
        const char* name;
        QStringList rows;
    } cases[] = {
        {"nine rows", board({"abc.......", "abc......."}).mid(1)},
        {"short row", board({"abc......", "abc......."})},
        {"capital letter", board({"abC.......", "abc......."})},
        {"letter k", board({"abk.......", "abk......."})},
        {"no piece", board({})},
        {"gap in the letters", board({"abd.......", "abd.......", "abd......."})},
        {"piece in two parts", board({"aba.......", "bbb.......", "ccc......."})},
        {"outline in two parts", board({"aab...c...", "abb...cc.."})},
        {"two pieces of one shape", board({"ab........", "ab........"})},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(boardProblems(c.rows).isEmpty()) << c.name;
    }
    EXPECT_TRUE(boardProblems(board({"aab.......", "acb.......", "ccc......."})).isEmpty());
}

}  // namespace
}  // namespace tavora
