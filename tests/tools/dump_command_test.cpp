/*
 * Builds stored data files by hand, packages and players and statistics records whose values are
 * enciphered, then runs the tool's dump command and checks the JSON it prints. A sound file dumps
 * with status 0, an empty stderr and no damaged key. Damage gives status 1 and one stderr line.
 * The JSON's damaged array lists the pointers of values shown as null, or of lists shown whole
 * because their stated count was of no use. writePackage and writePlayers make a sound baseline
 * that an optional spoil callback changes before saving, and Dump parses the output for the
 * checks.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>

#include "data/field_cipher.h"
#include "data/record_file.h"
#include "data/xml_document.h"
#include "tests/tools/tool_runner.h"

namespace tavora {
namespace {

// Stored with raw(), it gives a value that does not decipher; it is never passed through
// encipherField.
const QString kNotStored = QStringLiteral("to nie jest szyfr");
// The sound row written into every board; tests read it back to show that undamaged rows survive.
const QString kRow = QStringLiteral("aabkkkkkkk");

// Builds a file element by element: put() enciphers a plain value, raw()
// stores a text as it is (one that does not decipher).
class FileBuilder {
public:
    // Every element built later hangs under this root.
    explicit FileBuilder(const QString& root) { m_root = m_document.node(root, true); }
    XmlNode& root() { return *m_root; }
    // Finds the child of that name or, with true, makes it. This lets spoil callbacks reach and
    // overwrite elements the writers already made.
    static XmlNode& element(XmlNode& parent, const QString& name) {
        return *parent.childByName(name, true);
    }
    // Stores the enciphered form of the value, the form the dump is expected to decipher.
    static void put(XmlNode& parent, const QString& name, const QString& plain) {
        element(parent, name).setText(encipherField(plain));
    }
    static void raw(XmlNode& parent, const QString& name, const QString& stored) {
        element(parent, name).setText(stored);
    }
    // Leaves the value out, as if it had never been written.
    static void hide(XmlNode& parent, const QString& name) {
        // Renames the element instead of removing it, so the element stays in the file but can no
        // longer be found under its old name.
        element(parent, name).setName(QStringLiteral("Usuniety"));
    }
    void save(const QString& path) {
        m_document.setUnicode(true);
        // ASSERT_TRUE in a void helper returns only from this helper on failure; the calling test
        // goes on and then fails on the dump.
        ASSERT_TRUE(m_document.saveToFile(path));
    }

private:
    XmlDocument m_document;
    XmlNode* m_root;
};

// One dump run: exit status, the object parsed from stdout, and stderr.
struct Dump {
    int status = -1;
    QJsonObject json;
    QString err;
    // When the key is absent the value converts to an empty array, so a sound dump gives an empty
    // list here.
    QStringList damaged() const {
        QStringList pointers;
        for (const QJsonValue& value : json.value(QStringLiteral("damaged")).toArray()) {
            pointers.append(value.toString());
        }
        return pointers;
    }
    // The value at a JSON pointer of plain keys and indexes.
    QJsonValue at(const QString& pointer) const {
        // A missing step yields an undefined value, which isNull() does not count as null, so the
        // isNull checks prove the key is present and holds null. A numeric part is always read as
        // an index.
        QJsonValue value = json;
        for (const QString& part : pointer.split(u'/', Qt::SkipEmptyParts)) {
            bool isIndex = false;
            // part.toInt reports through isIndex whether the step is a number; "/boards/1/rows/9"
            // therefore takes key boards, index 1, key rows, index 9.
            const int index = part.toInt(&isIndex);
            value = isIndex ? value.toArray().at(index) : value.toObject().value(part);
        }
        return value;
    }
};

class DumpCommandTest : public ::testing::Test {
protected:
    QString path() const { return m_folder.filePath(QStringLiteral("file.dat")); }

    // stdout must parse as JSON even when the dump fails. On a parse error the test records a
    // failure and goes on with an empty object.
    Dump dump() const {
        const ToolRun run = runTool({QStringLiteral("dump"), path()});
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
        return {run.status, document.object(), run.err};
    }

    // A package of `boards` sound boards stating `count`; `spoil` changes it.
    void writePackage(const QString& count, int boards,
                      const std::function<void(XmlNode&)>& spoil = {}) {
        // A null count leaves Il out entirely, while an empty or non-numeric count is still
        // written. Boards are Plan0 up to Plan(boards-1), each with a name Nm and rows w1 to w10.
        FileBuilder file(QStringLiteral("Zestaw"));
        FileBuilder::put(file.root(), QStringLiteral("NameZ"), QStringLiteral("Próbny"));
        FileBuilder::put(file.root(), QStringLiteral("Autor"), QStringLiteral("Ala"));
        if (!count.isNull()) {
            FileBuilder::put(file.root(), QStringLiteral("Il"), count);
        }
        for (int i = 0; i < boards; ++i) {
            XmlNode& board = FileBuilder::element(file.root(), QStringLiteral("Plan%1").arg(i));
            FileBuilder::put(board, QStringLiteral("Nm"), QStringLiteral("Plansza %1").arg(i));
            for (int r = 1; r <= 10; ++r) {
                FileBuilder::put(board, QStringLiteral("w%1").arg(r), kRow);
            }
        }
        // spoil runs after the sound file is complete, so it can overwrite or hide values that
        // already exist.
        if (spoil) {
            spoil(file.root());
        }
        file.save(path());
    }

    // Three players stating `count`; `spoil` changes the file.
    void writePlayers(const QString& count, const std::function<void(XmlNode&)>& spoil = {}) {
        // Player i has board i and time 10·i, so player 2's board reading 2 shows that records
        // after a damaged value were kept.
        FileBuilder file(QStringLiteral("Gracze"));
        if (!count.isNull()) {
            FileBuilder::put(file.root(), QStringLiteral("Ilosc"), count);
        }
        for (int i = 0; i < 3; ++i) {
            XmlNode& player = FileBuilder::element(file.root(), QStringLiteral("Gracz%1").arg(i));
            FileBuilder::put(player, QStringLiteral("Name"), QStringLiteral("Gracz %1").arg(i));
            FileBuilder::put(player, QStringLiteral("Zestaw"), QStringLiteral("P"));
            FileBuilder::put(player, QStringLiteral("Plansza"), QString::number(i));
            FileBuilder::put(player, QStringLiteral("Czas"), QString::number(10 * i));
            FileBuilder::put(player, QStringLiteral("Date"), QStringLiteral("2024-05-0%1").arg(i));
        }
        FileBuilder::put(file.root(), QStringLiteral("Last"), QStringLiteral("2024-05-06"));
        if (spoil) {
            spoil(file.root());
        }
        file.save(path());
    }

    // The checks every damaged dump shares: status 1, one line on stderr
    // holding `reason`, the damaged pointers as expected.
    static void expectDamaged(const Dump& dump, const char* reason, const QStringList& pointers,
                              const char* what) {
        // Status 1 with a single stderr line is the shape every damaged dump shares, whatever the
        // reason.
        EXPECT_EQ(dump.status, 1) << what;
        EXPECT_EQ(dump.err.count(u'\n'), 1) << what << ": " << dump.err.toStdString();
        EXPECT_TRUE(dump.err.contains(QString::fromUtf8(reason)))
            << what << ": " << dump.err.toStdString();
        // The pointers are compared as an ordered list, so their order in the output matters.
        EXPECT_EQ(dump.damaged(), pointers) << what;
    }

    QTemporaryDir m_folder;
};

// Uses the same find-or-make lookup as element, so it reaches the board writePackage already made.
XmlNode& board(XmlNode& root, int index) {
    return FileBuilder::element(root, QStringLiteral("Plan%1").arg(index));
}

TEST_F(DumpCommandTest, ASoundPackageDumpsWithoutDamage) {
    // A count with leading zeros must read as the same number, 2.
    for (const QString& count : {QStringLiteral("2"), QStringLiteral("000000000002")}) {
        writePackage(count, 2);
        const Dump dump = this->dump();
        EXPECT_EQ(dump.status, 0) << dump.err.toStdString();
        EXPECT_TRUE(dump.err.isEmpty());
        EXPECT_FALSE(dump.json.contains(QStringLiteral("damaged")));
        EXPECT_EQ(dump.at(QStringLiteral("/boards")).toArray().size(), 2);
        EXPECT_EQ(dump.at(QStringLiteral("/boards/1/rows/9")).toString(), kRow);
    }
}

// Any unusable Il, whether absent, not a number, undecipherable, zero or negative, marks /boards
// itself as damaged, yet every board element in the file is still listed.
TEST_F(DumpCommandTest, APackageWhoseBoardCountIsOfNoUseShowsEveryBoardPresent) {
    const struct {
        QString count;
        std::function<void(XmlNode&)> spoil;
        const char* reason;
        const char* what;
    } cases[] = {
        {QString(), {}, "(Il) cannot be read", "missing"},
        {QStringLiteral("abc"), {}, "(Il) cannot be read", "no number"},
        {QStringLiteral("1"),
         [](XmlNode& root) { FileBuilder::raw(root, QStringLiteral("Il"), kNotStored); },
         "(Il) cannot be read", "undecipherable"},
        {QStringLiteral("0"), {}, "(Il) is 0", "zero"},
        {QStringLiteral("-2"), {}, "(Il) is -2", "negative"},
    };
    for (const auto& c : cases) {
        writePackage(c.count, 2, c.spoil);
        const Dump dump = this->dump();
        expectDamaged(dump, c.reason, {QStringLiteral("/boards")}, c.what);
        EXPECT_EQ(dump.at(QStringLiteral("/boards")).toArray().size(), 2) << c.what;
        EXPECT_EQ(dump.at(QStringLiteral("/boards/1/name")).toString(), QStringLiteral("Plansza 1"))
            << c.what;
    }
}

// A usable count that disagrees with the boards present is reported with no damaged pointer. With
// 3 stated and 2 present, both boards show; with 1 stated and 3 present, only the first shows.
TEST_F(DumpCommandTest, APackageShowsTheBoardsTheGameReadsAndSaysWhenThatIsNotAll) {
    writePackage(QStringLiteral("3"), 2);
    Dump dump = this->dump();
    expectDamaged(dump, "says it holds 3 boards but holds 2", {}, "more stated");
    EXPECT_EQ(dump.at(QStringLiteral("/boards")).toArray().size(), 2);

    writePackage(QStringLiteral("1"), 3);
    dump = this->dump();
    expectDamaged(dump, "only the first 1", {}, "fewer stated");
    EXPECT_EQ(dump.at(QStringLiteral("/boards")).toArray().size(), 1);
}

// Row N of the file appears at rows/N-1, so w5 maps to rows/4. The spoil that writes W10 with a
// capital letter is expected to damage the row stored as w10, which is what the pointer
// /boards/1/rows/9 depends on.
TEST_F(DumpCommandTest, APackageValueThatDoesNotDecipherIsNullAndListed) {
    const struct {
        std::function<void(XmlNode&)> spoil;
        QString pointer;
        const char* reason;
    } cases[] = {
        {[](XmlNode& root) { FileBuilder::raw(root, QStringLiteral("NameZ"), kNotStored); },
         QStringLiteral("/name"), "the package's name (NameZ) cannot be deciphered"},
        {[](XmlNode& root) {
             FileBuilder::raw(root, QStringLiteral("Autor"), QStringLiteral("@@@@"));
         },
         QStringLiteral("/author"), "the author (Autor) cannot be deciphered"},
        {[](XmlNode& root) {
             FileBuilder::raw(board(root, 1), QStringLiteral("Nm"), QStringLiteral("x"));
         },
         QStringLiteral("/boards/1/name"), "the name of board 1 cannot be deciphered"},
        {[](XmlNode& root) { FileBuilder::raw(board(root, 0), QStringLiteral("w5"), kNotStored); },
         QStringLiteral("/boards/0/rows/4"), "row 5 of board 0 cannot be deciphered"},
        {[](XmlNode& root) {
             FileBuilder::raw(board(root, 1), QStringLiteral("W10"), QStringLiteral("A="));
         },
         QStringLiteral("/boards/1/rows/9"), "row 10 of board 1 cannot be deciphered"},
    };
    // Each case spoils one value of a sound two-board package; the damaged list must hold that one
    // pointer and nothing else.
    for (const auto& c : cases) {
        writePackage(QStringLiteral("2"), 2, c.spoil);
        const Dump dump = this->dump();
        expectDamaged(dump, c.reason, {c.pointer}, c.reason);
        EXPECT_TRUE(dump.at(c.pointer).isNull()) << c.reason;
        // Everything else is still shown.
        EXPECT_EQ(dump.at(QStringLiteral("/boards")).toArray().size(), 2) << c.reason;
        EXPECT_EQ(dump.at(QStringLiteral("/boards/0/rows/0")).toString(), kRow) << c.reason;
    }
}

// An empty row and a hidden row both come out as an empty string, not null, so nothing appears
// under damaged. The stderr line names row 3, and the dump still fails with status 1.
TEST_F(DumpCommandTest, APackageRowThatIsMissingShowsEmptyAndFailsTheDump) {
    writePackage(QStringLiteral("1"), 1, [](XmlNode& root) {
        FileBuilder::put(board(root, 0), QStringLiteral("w3"), QString());
        FileBuilder::hide(board(root, 0), QStringLiteral("w7"));
    });
    const Dump dump = this->dump();
    expectDamaged(dump, "row 3 of board 0 is missing or empty", {}, "missing rows");
    EXPECT_EQ(dump.at(QStringLiteral("/boards/0/rows/2")).toString(), QString());
    EXPECT_EQ(dump.at(QStringLiteral("/boards/0/rows/6")).toString(), QString());
    // isString rules out an undefined value, which toString would also turn into an empty string.
    EXPECT_TRUE(dump.at(QStringLiteral("/boards/0/rows/6")).isString());
}

// Damage to one player's value nulls only that value. "3x" deciphers but is not a number, and a
// hidden Czas counts as missing.
TEST_F(DumpCommandTest, APlayersValueThatCannotBeReadIsNullAndTheRecordsAfterItStay) {
    const struct {
        std::function<void(XmlNode&)> spoil;
        QString pointer;
        const char* reason;
    } cases[] = {
        {[](XmlNode& root) {
             FileBuilder::raw(FileBuilder::element(root, QStringLiteral("Gracz1")),
                              QStringLiteral("Name"), kNotStored);
         },
         QStringLiteral("/players/1/name"), "Gracz1/Name cannot be deciphered"},
        {[](XmlNode& root) {
             FileBuilder::put(FileBuilder::element(root, QStringLiteral("Gracz0")),
                              QStringLiteral("Plansza"), QStringLiteral("3x"));
         },
         QStringLiteral("/players/0/board"), "Gracz0/Plansza is not a number"},
        {[](XmlNode& root) {
             FileBuilder::hide(FileBuilder::element(root, QStringLiteral("Gracz0")),
                               QStringLiteral("Czas"));
         },
         QStringLiteral("/players/0/time"), "Gracz0/Czas is missing"},
        {[](XmlNode& root) {
             FileBuilder::raw(FileBuilder::element(root, QStringLiteral("Gracz2")),
                              QStringLiteral("Date"), kNotStored);
         },
         QStringLiteral("/players/2/date"), "Gracz2/Date cannot be deciphered"},
        {[](XmlNode& root) { FileBuilder::raw(root, QStringLiteral("Last"), kNotStored); },
         QStringLiteral("/last"), "Last cannot be deciphered"},
    };
    for (const auto& c : cases) {
        writePlayers(QStringLiteral("3"), c.spoil);
        const Dump dump = this->dump();
        expectDamaged(dump, c.reason, {c.pointer}, c.reason);
        EXPECT_TRUE(dump.at(c.pointer).isNull()) << c.reason;
        ASSERT_EQ(dump.at(QStringLiteral("/players")).toArray().size(), 3) << c.reason;
        // toInt(-1) gives -1 for a null or absent value, so this check fails unless player 2's
        // board really reads as the number 2.
        EXPECT_EQ(dump.at(QStringLiteral("/players/2/board")).toInt(-1), 2) << c.reason;
    }
}

// A missing, negative or non-numeric Ilosc marks /players as damaged, yet all three players are
// still shown.
TEST_F(DumpCommandTest, APlayersFileWhoseCountIsOfNoUseShowsEveryPlayerPresent) {
    for (const QString& count : {QString(), QStringLiteral("-1"), QStringLiteral("trzy")}) {
        writePlayers(count);
        const Dump dump = this->dump();
        expectDamaged(dump, "Ilosc", {QStringLiteral("/players")}, qPrintable(count));
        EXPECT_EQ(dump.at(QStringLiteral("/players")).toArray().size(), 3);
    }
    // The same file with a count of 3 is sound, so the damage above comes only from the count.
    writePlayers(QStringLiteral("3"));
    const Dump dump = this->dump();
    EXPECT_EQ(dump.status, 0) << dump.err.toStdString();
    EXPECT_FALSE(dump.json.contains(QStringLiteral("damaged")));
}

TEST_F(DumpCommandTest, APlayersFileLargerThanTheGameReadsFailsTheDump) {
    writePlayers(QStringLiteral("3"));
    {
        // Blanks after the last element keep it well formed.
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::Append));
        // Each chunk is 65536 copies of a space followed by a NUL byte, appended until the file is
        // larger than kMaxRecordFileSize by at least one byte.
        const QByteArray blanks = QByteArray(" \0", 2).repeated(1 << 16);
        while (file.size() <= kMaxRecordFileSize) {
            ASSERT_EQ(file.write(blanks), blanks.size());
        }
    }
    const Dump dump = this->dump();
    EXPECT_EQ(dump.status, 1);
    // The stderr message gives the limit as 16 MiB.
    EXPECT_TRUE(dump.err.contains(QStringLiteral("larger than 16 MiB"))) << dump.err.toStdString();
}

// Two entries, each damaged differently: entry 0's player does not decipher, and entry 1's time
// deciphers to text that is not a number. Every other value in both entries stays readable.
TEST_F(DumpCommandTest, AStatisticsValueThatCannotBeReadIsNull) {
    FileBuilder file(QStringLiteral("Statystyka"));
    FileBuilder::put(file.root(), QStringLiteral("Ilosc"), QStringLiteral("2"));
    for (int i = 0; i < 2; ++i) {
        XmlNode& entry = FileBuilder::element(file.root(), QStringLiteral("Wpis%1").arg(i));
        FileBuilder::put(entry, QStringLiteral("Zestaw"), QStringLiteral("P"));
        FileBuilder::raw(entry, QStringLiteral("Gracz"),
                         i == 0 ? kNotStored : encipherField(u"Ola"));
        FileBuilder::put(entry, QStringLiteral("Czas"),
                         i == 0 ? QStringLiteral("12") : QStringLiteral("dużo"));
        FileBuilder::put(entry, QStringLiteral("Date"), QStringLiteral("2024-05-06"));
    }
    FileBuilder::put(file.root(), QStringLiteral("Last"), QStringLiteral("2024-05-06"));
    file.save(path());
    const Dump dump = this->dump();
    // Both pointers are listed in entry order, while the single stderr line names the first
    // damage.
    expectDamaged(dump, "Wpis0/Gracz cannot be deciphered",
                  {QStringLiteral("/entries/0/player"), QStringLiteral("/entries/1/time")},
                  "statistics");
    EXPECT_TRUE(dump.at(QStringLiteral("/entries/0/player")).isNull());
    EXPECT_EQ(dump.at(QStringLiteral("/entries/0/time")).toInt(), 12);
    EXPECT_TRUE(dump.at(QStringLiteral("/entries/1/time")).isNull());
    EXPECT_EQ(dump.at(QStringLiteral("/entries/1/player")).toString(), QStringLiteral("Ola"));
}

// validate reports on stdout rather than stderr, listing both the package name and board 0's name
// as undecipherable, and exits with status 1.
TEST_F(DumpCommandTest, ValidateFailsAPackageWhoseNamesDoNotDecipher) {
    writePackage(QStringLiteral("1"), 1, [](XmlNode& root) {
        FileBuilder::raw(root, QStringLiteral("NameZ"), kNotStored);
        FileBuilder::raw(board(root, 0), QStringLiteral("Nm"), kNotStored);
    });
    const ToolRun run = runTool({QStringLiteral("validate"), path()});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.contains(QStringLiteral("its name (NameZ) cannot be deciphered")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("board 0: its name cannot be deciphered")))
        << run.out.toStdString();
}

}  // namespace
}  // namespace tavora
