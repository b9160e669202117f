/*
 * Drives the tool's build command end to end: each test writes a JSON description into a temporary
 * folder, runs build on it with out.dat as the target, and checks the exit status, the
 * standard-error text and whether out.dat appeared. A refused description is expected to end with
 * status 2 and exactly one error line that names a JSON pointer into the description, and it must
 * leave no output file. kSoundRows is the shared valid board; the row tests alter one of its rows,
 * and the last test builds it unchanged and reads the result back with readStoredPackage.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "data/package_file.h"
#include "data/record_file.h"
#include "tests/tools/tool_runner.h"

namespace tavora {
namespace {

// Each test gets a fresh QTemporaryDir, so out.dat starts absent and the QFile::exists checks show
// whether this test's runs wrote it.
class BuildCommandTest : public ::testing::Test {
protected:
    // Builds OUT from the description; answers the run.
    ToolRun build(const QByteArray& description) {
        // Only description.json is rewritten between calls and nothing deletes out.dat, so the
        // not-exists checks inside the loops hold only if every earlier case was refused as well.
        QFile file(m_folder.filePath(QStringLiteral("description.json")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(description);
        file.close();
        // The arguments are the subcommand, the description path and the output path, in that
        // order.
        return runTool({QStringLiteral("build"), file.fileName(), out()});
    }
    QString out() const { return m_folder.filePath(QStringLiteral("out.dat")); }

    QTemporaryDir m_folder;
};

// A package description of one board whose rows are given.
QByteArray packageWithRows(const QByteArray& rows) {
    // The rows text is spliced in raw, so the caller passes a complete JSON array, for example one
    // holding a single row gives a board of one row.
    return R"({"kind":"package","name":"N","author":"A","boards":[{"name":"B","rows":)" + rows +
           "}]}";
}

// Ten rows of ten letters that build accepts. Row 4 starts with 'p', which is accepted in column 1
// but refused in column 10 below, and row 8 is all 'm'; the last test reads both back. The last
// row is the one the row test swaps out by its quoted text.
const QByteArray kSoundRows =
    R"(["aabkkkkkkk","abbkkkkkkk","ccckkkkkkk","kkkkkkkkkk","pabcdefghi",)"
    R"("kkkkkkkkkk","kkkkkkkkkk","kkkkkkkkkk","mmmmmmmmmm","kkkkkkkkkj"])";

// Each message names the JSON pointer of the bad member and the JSON type found. An integer
// refusal also gives the value where shown: 1.5 is not whole, 18446744073709551615 is far above
// the 32-bit range, and -2147483649 is one below its lowest value.
TEST_F(BuildCommandTest, RefusesMembersOfTheWrongTypeWithAMessageNamingThem) {
    const struct {
        const char* description;
        const char* message;
    } cases[] = {
        {R"({"kind":5})", "/kind must be a text, not a number"},
        {R"({"kind":null})", "/kind must be a text, not null"},
        {R"({"kind":["package"]})", "/kind must be a text, not an array"},
        {R"({})", "/kind is missing"},
        {R"([1,2])", "the description must be an object, not an array"},
        {R"("package")", "the description must be an object, not a text"},
        {R"({"kind":"package","name":1,"author":"A","boards":[]})", "/name must be a text"},
        {R"({"kind":"package","name":"N","author":"A","boards":"x"})",
         "/boards must be an array, not a text"},
        {R"({"kind":"package","name":"N","author":"A","boards":[7]})",
         "/boards/0 must be an object, not a number"},
        {R"({"kind":"package","name":"N","author":"A","boards":[{"name":"B","rows":{}}]})",
         "/boards/0/rows must be an array, not an object"},
        {R"({"kind":"package","name":"N","author":"A","boards":[{"rows":[]}]})",
         "/boards/0/name is missing"},
        {R"({"kind":"players","players":{"name":"x"},"last":""})",
         "/players must be an array, not an object"},
        {R"({"kind":"players","players":["Ala"],"last":""})",
         "/players/0 must be an object, not a text"},
        {R"({"kind":"players","players":[{"name":"A","package":"P","board":"3","time":0,)"
         R"("date":""}],"last":""})",
         "/players/0/board is not a 32-bit integer (it is a text)"},
        {R"({"kind":"players","players":[{"name":"A","package":"P","board":1.5,"time":0,)"
         R"("date":""}],"last":""})",
         "/players/0/board is not a 32-bit integer (it is 1.5)"},
        {R"({"kind":"players","players":[{"name":"A","package":"P","board":0,"time":0,)"
         R"("date":true}],"last":""})",
         "/players/0/date must be a text, not true or false"},
        {R"({"kind":"players","players":[],"last":3})", "/last must be a text, not a number"},
        {R"({"kind":"statistics","entries":[{"package":"P","player":"A",)"
         R"("time":18446744073709551615,"date":""}],"last":""})",
         "/entries/0/time is not a 32-bit integer (it is 18446744073709551615)"},
        {R"({"kind":"statistics","entries":[{"package":"P","player":"A",)"
         R"("time":-2147483649,"date":""}],"last":""})",
         "/entries/0/time is not a 32-bit integer"},
        {R"({"kind":"statistics","entries":[{"package":"P","player":"A","time":0}],"last":""})",
         "/entries/0/date is missing"},
    };
    for (const auto& c : cases) {
        const ToolRun run = build(c.description);
        // Status 2 is how build reports a refused description; the description and stderr go into
        // the failure output so a failing case can be told apart from the others.
        EXPECT_EQ(run.status, 2) << c.description << "\n" << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message))) << c.description << "\n"
                                                                    << run.err.toStdString();
        // One newline means the refusal is a single line, and the not-exists check then confirms
        // no partial output was left.
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(out())) << c.description;
    }
}

// Every bad row replaces row 9 of kSoundRows, so each message must be reported at
// /boards/0/rows/9, with columns counted from 1. 'Ж' draws the Windows-1250 message rather than a
// column message, while 'ą' gets the column message. The "\\t" in C++ is the JSON escape for a
// tab, which the message shows as U+0009.
TEST_F(BuildCommandTest, RefusesARowThatIsNotTenLettersOfTheRowAlphabet) {
    const struct {
        const char* row;
        const char* message;
    } cases[] = {
        {"Жabcdefghi", "holds characters the file cannot store (Windows-1250)"},
        {"a", "has 1 character, not ten"},
        {"", "has 0 characters, not ten"},
        {"kkkkkkkkkkk", "has 11 characters, not ten"},
        {"kkkkkkkkkl", "holds 'l' in column 10"},
        {"KKKKKKKKKK", "holds 'K' in column 1"},
        {"kkkk.kkkkk", "holds '.' in column 5"},
        {"kkkkkkkkkp", "holds 'p' in column 10"},  // the mark counts first only
        {"pabcdefgh ", "holds ' ' in column 10"},
        {"kkkkk\\tkkkk", "holds 'U+0009' in column 6"},
        {"ąkkkkkkkkk", "holds 'ą' in column 1"},
    };
    for (const auto& c : cases) {
        QByteArray rows = kSoundRows;
        // Matches the last row by its quoted text, which occurs only once in kSoundRows.
        rows.replace("\"kkkkkkkkkj\"", "\"" + QByteArray(c.row) + "\"");
        const ToolRun run = build(packageWithRows(rows));
        EXPECT_EQ(run.status, 2) << c.row;
        EXPECT_TRUE(run.err.contains(QStringLiteral("/boards/0/rows/9")) &&
                    run.err.contains(QString::fromUtf8(c.message)))
            << c.row << "\n"
            << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(out())) << c.row;
    }
    // A board needs exactly ten rows; with one row the message is reported at /boards/0/rows
    // itself and counts the rows.
    const ToolRun run = build(packageWithRows(R"(["aabkkkkkkk"])"));
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("/boards/0/rows holds 1 rows; a board has ten")))
        << run.err.toStdString();
}

TEST_F(BuildCommandTest, RefusesAFileTooLargeForTheGameToRead) {
    // One name of 26 million letters: as stored (enciphered, Base64, UTF-16)
    // the file would pass the 64 MiB the game reads.
    const QByteArray name(26'000'000, 'a');
    // Every other member of this statistics description is valid, so the refusal can come only
    // from the size of the file it would make.
    const ToolRun run = build(R"({"kind":"statistics","entries":[{"package":"P","player":")" +
                              name + R"(","time":1,"date":""}],"last":""})");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("the game reads no data file larger than")))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(out()));
}

TEST_F(BuildCommandTest, RefusesAPlayersOrStatisticsFileBeyondWhatTheGameReadsOfThem) {
    // One name of 7 million letters: stored, some 19 MB, below what the game
    // reads of a package but above what it reads of a players or statistics
    // file.
    const QByteArray name(7'000'000, 'a');
    // Statistics and players files carry the same 7-million-letter name, so both refusals follow
    // the smaller limit for these file kinds and not the package limit.
    const QByteArray descriptions[] = {
        R"({"kind":"statistics","entries":[{"package":"P","player":")" + name +
            R"(","time":1,"date":""}],"last":""})",
        R"({"kind":"players","players":[{"name":")" + name +
            R"(","package":"P","board":0,"time":1,"date":""}],"last":""})",
    };
    for (const QByteArray& description : descriptions) {
        const ToolRun run = build(description);
        EXPECT_EQ(run.status, 2);
        // The expected message quotes kMaxRecordFileSize itself, so this check stays in step with
        // that constant.
        EXPECT_TRUE(run.err.contains(
            QStringLiteral("the game reads no data file larger than %1").arg(kMaxRecordFileSize)))
            << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(out()));
    }
}

// The sound description has to build with status 0 and read back unchanged through
// readStoredPackage. A declaredCount of 1 shows that the count written into the file matches its
// single board.
TEST_F(BuildCommandTest, StoresEveryRowTheGameReadsAsWritten) {
    const ToolRun run = build(packageWithRows(kSoundRows));
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const std::optional<StoredPackage> package = readStoredPackage(out());
    ASSERT_TRUE(package);
    ASSERT_EQ(package->boards.size(), 1u);
    EXPECT_EQ(package->boards[0].rows[4], QStringLiteral("pabcdefghi"));
    EXPECT_EQ(package->boards[0].rows[8], QStringLiteral("mmmmmmmmmm"));
    EXPECT_EQ(package->declaredCount, 1);
}

}  // namespace
}  // namespace tavora
