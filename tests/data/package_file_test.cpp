/*
 * Checks the package file format in three parts. A package from writePackage is read back by
 * checkPackageFile, which takes only the head (name, author and number of boards), and by
 * readPackage, which reads every board. Further tests cover listing a package folder and parsing
 * stored integers. Most tests build files element by element through XmlDocument with writeRaw,
 * put and putBoard, so names, counts and values can be set to things writePackage never writes. A
 * board is ten enciphered rows of ten letters; the expected cells read 'a', 'b', 'c' and 'j' as 1,
 * 2, 3 and 10, and 'k' as an empty cell.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "data/field_cipher.h"
#include "data/package_file.h"
#include "data/xml_document.h"

namespace tavora {
namespace {

const std::array<QString, 10> kRows = {QStringLiteral("aabkkkkkkk"), QStringLiteral("abbkkkkkkk"),
                                       QStringLiteral("ccckkkkkkk"), QStringLiteral("kkkkkkkkkk"),
                                       QStringLiteral("pabcdefghi"), QStringLiteral("kkkkkkkkkk"),
                                       QStringLiteral("kkkkkkkkkk"), QStringLiteral("kkkkkkkkkk"),
                                       QStringLiteral("kkkkkkkkkk"), QStringLiteral("kkkkkkkkkj")};

// Every board shares the same rows and is named by its number counted from 1.
StoredPackage samplePackage(int boards) {
    StoredPackage package;
    package.name = QStringLiteral("Łamigłówki żółwia");
    package.author = QStringLiteral("Zofia Ćwik");
    for (int i = 0; i < boards; ++i) {
        package.boards.push_back({QStringLiteral("Plansza %1").arg(i + 1), kRows});
    }
    return package;
}

class PackageFileTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path(const QString& name = QStringLiteral("p.dat")) const {
        return folder.filePath(name);
    }

    // Writes a file built element by element, values enciphered.
    void writeRaw(const QString& file, const std::function<void(XmlNode&)>& build) {
        XmlDocument document;
        build(document.root());
        document.setUnicode(true);
        ASSERT_TRUE(document.saveToFile(file));
    }
    static void put(XmlNode& parent, const QString& name, const QString& plain) {
        // With true the element is made when it is not there yet, as in a fresh document. An
        // existing element has its text replaced, as the damaged-name test relies on.
        parent.childByName(name, true)->setText(encipherField(plain));
    }
    // A board holds a name and ten rows named by the prefix plus 1 to 10. The prefix is a
    // parameter so a test can vary its letter case.
    static void putBoard(XmlNode& root, const QString& element, const QString& rowPrefix) {
        XmlNode* board = root.childByName(element, true);
        put(*board, QStringLiteral("Nm"), QStringLiteral("x"));
        for (int r = 1; r <= 10; ++r) {
            put(*board, rowPrefix + QString::number(r), kRows[static_cast<size_t>(r - 1)]);
        }
    }
    // The count is taken as text so tests can store values that are not numbers. Boards are named
    // Plan0 up to Plan(boards - 1), whatever the count says.
    void writeWithCount(const QString& count, int boards) {
        writeRaw(path(), [&](XmlNode& top) {
            XmlNode* root = top.childByName(QStringLiteral("Zestaw"), true);
            put(*root, QStringLiteral("NameZ"), QStringLiteral("N"));
            put(*root, QStringLiteral("Il"), count);
            for (int i = 0; i < boards; ++i) {
                putBoard(*root, QStringLiteral("Plan%1").arg(i), QStringLiteral("w"));
            }
        });
    }
};

TEST_F(PackageFileTest, WrittenPackagesReadBackBoardByBoard) {
    ASSERT_TRUE(writePackage(path(), samplePackage(2)));
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file starts with the UTF-16 LE byte order mark.
    EXPECT_TRUE(file.read(2) == QByteArray("\xFF\xFE"));

    const std::optional<PackageInfo> info = checkPackageFile(path());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->name, QStringLiteral("Łamigłówki żółwia"));
    EXPECT_EQ(info->author, QStringLiteral("Zofia Ćwik"));
    EXPECT_EQ(info->boardCount, 2);
    EXPECT_EQ(info->filePath, path());

    Package package;
    ASSERT_TRUE(readPackage(path(), package));
    ASSERT_EQ(package.boards.size(), 2u);
    const BoardRecord& board = package.boards[1];
    EXPECT_EQ(board.name, QStringLiteral("Plansza 2"));
    // cells.at takes the column, then the row, both counted from 1: at(3, 1) reads the third
    // letter of the first row, 'b'.
    EXPECT_EQ(board.cells.at(1, 1), 1);
    EXPECT_EQ(board.cells.at(3, 1), 2);
    EXPECT_EQ(board.cells.at(3, 3), 3);
    EXPECT_EQ(board.cells.at(4, 1), kEmptyCell);
    EXPECT_EQ(board.cells.at(2, 5), kEmptyCell);  // a row starting with "p" is outside
    EXPECT_EQ(board.cells.at(10, 10), 10);
    // Turning the board back into stored rows restores them, except that the row starting with 'p'
    // comes back all empty.
    EXPECT_EQ(storedBoard(board).rows[0], kRows[0]);
    EXPECT_EQ(storedBoard(board).rows[4], QStringLiteral("kkkkkkkkkk"));
}

TEST_F(PackageFileTest, ElementNamesMatchInAnyLetterCase) {
    writeRaw(path(), [&](XmlNode& top) {
        XmlNode* root = top.childByName(QStringLiteral("ZESTAW"), true);
        // Upper-case element names, a mixed-case board element and an upper-case row prefix must
        // all still be found.
        put(*root, QStringLiteral("NAMEZ"), QStringLiteral("Wielkie"));
        put(*root, QStringLiteral("il"), QStringLiteral("1"));
        putBoard(*root, QStringLiteral("pLAN0"), QStringLiteral("W"));
    });
    Package package;
    ASSERT_TRUE(readPackage(path(), package));
    EXPECT_EQ(package.name, QStringLiteral("Wielkie"));
    EXPECT_EQ(package.boards.at(0).cells.at(1, 1), 1);
}

TEST_F(PackageFileTest, AStoredNumberSmallerThanTheBoardsReadsOnlyThatMany) {
    // A count of 3 over 12 boards: both readers stop at 3 and the rest are ignored.
    writeWithCount(QStringLiteral("3"), 12);
    ASSERT_TRUE(checkPackageFile(path()));
    EXPECT_EQ(checkPackageFile(path())->boardCount, 3);
    Package package;
    ASSERT_TRUE(readPackage(path(), package));
    EXPECT_EQ(package.boards.size(), 3u);
}

TEST_F(PackageFileTest, AStoredNumberLargerThanTheBoardsFailsAtTheFirstMissingBoard) {
    for (const QString& count : {QStringLiteral("12"), QStringLiteral("2000000000")}) {
        // The head check reads only the count, so it passes. readPackage then stops at Plan3, the
        // first absent board counted from 0, so the error names board 3 for both counts.
        writeWithCount(count, 3);
        ASSERT_TRUE(checkPackageFile(path())) << count.toStdString();
        Package package;
        QString error;
        EXPECT_FALSE(readPackage(path(), package, &error)) << count.toStdString();
        EXPECT_EQ(error, QStringLiteral("board 3 is missing"));
    }
}

TEST_F(PackageFileTest, APackageWithoutBoardsOrANumberThatIsNoneIsDamaged) {
    // Zero, a negative count, an empty text, text that is no number, a bare sign and a value past
    // the int range all fail the check.
    for (const char* count : {"0", "-2", "", "abc", "3x", "+", "99999999999"}) {
        writeWithCount(QString::fromLatin1(count), 1);
        EXPECT_FALSE(checkPackageFile(path())) << count;
    }
    EXPECT_FALSE(checkPackageFile(path(QStringLiteral("missing.dat"))));
}

TEST_F(PackageFileTest, ANumberOfBoardsWithLeadingZerosIsItsValue) {
    // The count is twelve characters long, yet its value is 2.
    writeWithCount(QStringLiteral("000000000002"), 2);
    const std::optional<PackageInfo> info = checkPackageFile(path());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->boardCount, 2);
    Package package;
    ASSERT_TRUE(readPackage(path(), package));
    EXPECT_EQ(package.boards.size(), 2u);
}

TEST_F(PackageFileTest, DamagedValuesAreHandledAsReadersExpect) {
    writeRaw(path(), [&](XmlNode& top) {
        XmlNode* root = top.childByName(QStringLiteral("Zestaw"), true);
        // A text with a space cannot decipher; the "@@@@" set below cannot either.
        root->childByName(QStringLiteral("NameZ"), true)->setText(QStringLiteral("not base64!"));
        put(*root, QStringLiteral("Il"), QStringLiteral("1"));
        putBoard(*root, QStringLiteral("Plan0"), QStringLiteral("w"));
        root->childByName(QStringLiteral("Plan0"), false)
            ->childByName(QStringLiteral("Nm"), true)
            ->setText(QStringLiteral("@@@@"));
    });
    // Undecipherable names read as empty; the package is still usable.
    ASSERT_TRUE(checkPackageFile(path()));
    EXPECT_EQ(checkPackageFile(path())->name, QString());
    Package package;
    ASSERT_TRUE(readPackage(path(), package));
    EXPECT_EQ(package.boards.at(0).name, QString());

    // An undecipherable row fails the read.
    writeRaw(path(), [&](XmlNode& top) {
        XmlNode* root = top.childByName(QStringLiteral("Zestaw"), true);
        put(*root, QStringLiteral("Il"), QStringLiteral("1"));
        putBoard(*root, QStringLiteral("Plan0"), QStringLiteral("w"));
        // Row 7 gets a text with a space, which cannot decipher; the error names that row and
        // board 0.
        root->childByName(QStringLiteral("Plan0"), false)
            ->childByName(QStringLiteral("w7"), false)
            ->setText(QStringLiteral("x y"));
    });
    QString error;
    EXPECT_FALSE(readPackage(path(), package, &error));
    EXPECT_EQ(error, QStringLiteral("row 7 of board 0 is missing or damaged"));
}

// The list reads a package only as far as its head (name, author, number of
// boards): what it takes of each file must be what a reading of the whole
// file would give, wherever the head lies and whatever follows it.
TEST_F(PackageFileTest, TheListTakesTheFirstHeadOfTheFirstPackageElementWhereverItLies) {
    const QString name = encipherField(QStringLiteral("Ania"));
    const QString other = encipherField(QStringLiteral("Ola"));
    const QString author = encipherField(QStringLiteral("Zofia"));
    const QString two = encipherField(QStringLiteral("2"));
    const QString five = encipherField(QStringLiteral("5"));
    struct Case {
        const char* what;
        QString xml;
        std::optional<int> boards;  // no value: the check fails
        QString name;
        QString author = QStringLiteral("Zofia");
    };
    // The head holds the name, the author and a count of 2, all enciphered.
    const QString head =
        "<NameZ>" + name + "</NameZ><Autor>" + author + "</Autor><Il>" + two + "</Il>";
    // Cases without a count expect the check to fail, because the first package element lacks a
    // count or a fault comes before the count is reached. A fault after the head does not matter.
    // With no author, the reader goes on to the end and the author stays empty.
    const Case cases[] = {
        {"head first, a fault after it", "<Zestaw>" + head + "<Plan0><<<", 2, "Ania"},
        {"count after the boards",
         "<Zestaw><NameZ>" + name + "</NameZ><Autor>" + author +
             "</Autor><Plan0><Nm>x</Nm></Plan0><Il>" + two + "</Il></Zestaw>",
         2, "Ania"},
        {"a second head later is not read",
         "<Zestaw>" + head + "<NameZ>" + other + "</NameZ><Il>" + five + "</Il></Zestaw>", 2,
         "Ania"},
        {"a head inside a board is not the package's",
         "<Zestaw><Plan0><NameZ>" + other + "</NameZ><Autor>" + author + "</Autor><Il>" + five +
             "</Il></Plan0><NameZ>" + name + "</NameZ><Autor>" + author + "</Autor><Il>" + two +
             "</Il></Zestaw>",
         2, "Ania"},
        {"a second package element is not read",
         "<Zestaw><NameZ>" + name + "</NameZ></Zestaw><Zestaw>" + head + "</Zestaw>", std::nullopt,
         ""},
        {"another top-level element first",
         "<Inny>" + head + "</Inny><Zestaw>" + head + "</Zestaw>", 2, "Ania"},
        {"no author: read to the end",
         "<Zestaw><NameZ>" + name + "</NameZ><Il>" + two + "</Il><Plan0/></Zestaw>", 2, "Ania", ""},
        {"a fault before the count",
         "<Zestaw><NameZ>" + name + "</NameZ><Autor>" + author + "</Autor><<<Il>" + two +
             "</Il></Zestaw>",
         std::nullopt, ""},
    };
    for (const Case& c : cases) {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Each file holds only the case's text, with no byte order mark, written as Latin-1
        // because the tags and Base64 are ASCII.
        file.write(c.xml.toLatin1());
        file.close();
        const std::optional<PackageInfo> info = checkPackageFile(path());
        // A mismatch in presence ends the test, so the values below are compared only when both
        // sides have an answer.
        ASSERT_EQ(info.has_value(), c.boards.has_value()) << c.what;
        if (info) {
            EXPECT_EQ(info->boardCount, *c.boards) << c.what;
            EXPECT_EQ(info->name, c.name) << c.what;
            EXPECT_EQ(info->author, c.author) << c.what;
        }
    }
}

TEST_F(PackageFileTest, FilesThatAreNoXmlAtAllAreDamaged) {
    // Empty, one letter, 5000 NULs, a byte order mark followed by a cut-off element, and elements
    // never closed.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("x"), QByteArray(5000, '\0'),
                                    QByteArray("\xFF\xFE<\0Z\0"), QByteArray("<Zestaw><Il>")}) {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        EXPECT_FALSE(checkPackageFile(path()));
        Package package;
        EXPECT_FALSE(readPackage(path(), package));
    }
}

TEST_F(PackageFileTest, ListingKeepsUsableFilesAndNamesTheDamagedOnes) {
    // A folder named like a package sits among the files. The packages themselves lie in a folder
    // under the base path passed to listPackages.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Zestawy/folder.dat")));
    const QString packages = folder.filePath(QStringLiteral("Zestawy/"));
    ASSERT_TRUE(writePackage(packages + QStringLiteral("dobry.dat"), samplePackage(1)));
    ASSERT_TRUE(writePackage(packages + QStringLiteral("WIELKI.DAT"), samplePackage(2)));
    // A package without boards is written without trouble, but it is listed as damaged because a
    // count of 0 fails the check.
    ASSERT_TRUE(writePackage(packages + QStringLiteral("pusty.dat"), samplePackage(0)));
    QFile junk(packages + QStringLiteral("zepsuty.dat"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("nothing of ours");
    junk.close();
    QFile other(packages + QStringLiteral("notatki.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    const PackageListing listing = listPackages(folder.path() + u'/');
    EXPECT_TRUE(listing.folderHasFiles);
    ASSERT_EQ(listing.packages.size(), 2u);
    QStringList found;
    for (const PackageInfo& info : listing.packages) {
        found.append(QFileInfo(info.filePath).fileName());
    }
    found.sort();
    // These checks do not fix the order within either list, so both are sorted first. The .txt
    // file and the folder appear in neither list.
    EXPECT_EQ(found, (QStringList{QStringLiteral("WIELKI.DAT"), QStringLiteral("dobry.dat")}));
    QStringList damaged = listing.damagedFiles;
    damaged.sort();
    EXPECT_EQ(damaged, (QStringList{QStringLiteral("pusty.dat"), QStringLiteral("zepsuty.dat")}));
}

TEST_F(PackageFileTest, AFolderWithoutPackageFilesSaysSo) {
    // A base with no package folder counts as having no files, and so does an empty package
    // folder.
    EXPECT_FALSE(listPackages(folder.path() + u'/').folderHasFiles);
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Zestawy")));
    EXPECT_FALSE(listPackages(folder.path() + u'/').folderHasFiles);
}

TEST(StoredInteger, IsDecimalDigitsWithAnOptionalSign) {
    // The accepted form is an optional sign followed by ASCII decimal digits, with any number of
    // leading zeros, and the value must fit in int32. Spaces, hex prefixes, exponents, doubled or
    // misplaced signs and non-ASCII digits give no value.
    const struct {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"12", 12},
        {"0", 0},
        {"-3", -3},
        {"+7", 7},
        {"007", 7},
        {"-0", 0},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        // Leading zeros, however many, carry no value.
        {"000000000002", 2},
        {"-000000000002", -2},
        {"+00000000000000000000012", 12},
        {"00000000000000000000", 0},
        {"0000000000002147483647", INT32_MAX},
        {"-0000000000002147483648", INT32_MIN},
        {"0000000000002147483648", {}},
        {"-0000000000002147483649", {}},
        {"2147483648", {}},
        {"99999999999", {}},
        {"12345678901234567890", {}},
        {"", {}},
        {" 1", {}},
        {"1 ", {}},
        {"0 ", {}},
        {"0x10", {}},
        {"00x1", {}},
        {"$10", {}},
        {"1e3", {}},
        {"-", {}},
        {"+", {}},
        {"+-1", {}},
        {"--1", {}},
        {"0-1", {}},
        {"٣", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseStoredInteger(QString::fromUtf8(c.text)), c.value) << c.text;
    }
}

}  // namespace
}  // namespace tavora
