/*
 * Checks the data tool's history command end to end. Each test writes a history file into a
 * temporary folder with writeHistory, runs the built tool on it through runTool, and checks the
 * exit status and output. The command prints JSON by default and CSV with --csv. Status 0 means
 * every solve was read, 1 that some values were damaged but the rest were printed, and 2 that no
 * history could be read. writeSolves must run before the tool whenever a test needs data in the
 * file.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "data/field_cipher.h"
#include "data/history_file.h"
#include "tests/tools/tool_runner.h"

namespace tavora {
namespace {

class HistoryCommandTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // Initialised after folder because folder is declared first; the file itself does not exist
    // until a test writes it.
    QString path = folder.filePath(QStringLiteral("Historia.dat"));

    // Two solves of one board, the second faster, and one of a board drawn
    // at random.
    void writeSolves() {
        const HistoryList history = {
            {QStringLiteral("Łucja, \"Ł\""), QStringLiteral("Pierwsze kroki"), 0,
             QStringLiteral("Kwadrat"), 42, QDateTime(QDate(2024, 5, 6), QTime(17, 42, 7)), false},
            {QStringLiteral("Łucja, \"Ł\""), QStringLiteral("Pierwsze kroki"), 0,
             QStringLiteral("Kwadrat"), 31, QDateTime(QDate(2024, 5, 6), QTime(17, 50)), false},
            {QString(), QStringLiteral("Mistrzowskie"), 11, QStringLiteral("Wieża"), 7,
             QDateTime(QDate(2024, 5, 7), QTime(9, 0)), true},
        };
        // A failed write returns only from this helper, not from the calling test, so the tool
        // would then run on a missing file.
        ASSERT_TRUE(writeHistory(path, history, QDate(2024, 5, 7)));
    }
    static QJsonObject json(const ToolRun& run) {
        return QJsonDocument::fromJson(run.out.toUtf8()).object();
    }
};

TEST_F(HistoryCommandTest, PrintsEverySolveAsJson) {
    writeSolves();
    const ToolRun run = runTool({QStringLiteral("history"), path});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject out = json(run);
    EXPECT_EQ(out.value(u"kind"_qs).toString(), u"history"_qs);
    const QJsonArray solves = out.value(u"solves"_qs).toArray();
    ASSERT_EQ(solves.size(), 3);
    const QJsonObject first = solves[0].toObject();
    EXPECT_EQ(first.value(u"player"_qs).toString(), u"Łucja, \"Ł\""_qs);
    // The default of true makes a missing key fail this check rather than pass as false.
    EXPECT_EQ(first.value(u"random"_qs).toBool(true), false);
    EXPECT_EQ(first.value(u"package"_qs).toString(), u"Pierwsze kroki"_qs);
    // The stored board index 0 is printed as 1, and 11 as 12 below: the tool counts boards from
    // one.
    EXPECT_EQ(first.value(u"board"_qs).toInt(), 1);
    EXPECT_EQ(first.value(u"boardName"_qs).toString(), u"Kwadrat"_qs);
    EXPECT_EQ(first.value(u"seconds"_qs).toInt(), 42);
    // Dates come out as ISO text to the second, with no zone.
    EXPECT_EQ(first.value(u"date"_qs).toString(), u"2024-05-06T17:42:07"_qs);
    EXPECT_EQ(solves[1].toObject().value(u"seconds"_qs).toInt(), 31);
    EXPECT_EQ(solves[2].toObject().value(u"random"_qs).toBool(), true);
    EXPECT_EQ(solves[2].toObject().value(u"board"_qs).toInt(), 12);
    EXPECT_FALSE(out.contains(u"damaged"_qs));
}

TEST_F(HistoryCommandTest, PrintsOneCsvRowPerSolveWithTextsQuotedWhereNeeded) {
    writeSolves();
    const ToolRun run = runTool({QStringLiteral("history"), path, QStringLiteral("--csv")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    // Rows end in CR LF. A text holding a comma or a quote is quoted and its quotes are doubled,
    // so Łucja, "Ł" becomes "Łucja, ""Ł""". An empty player leaves its field empty.
    EXPECT_EQ(run.out,
              u"player,random,package,board,boardName,seconds,date\r\n"
              "\"Łucja, \"\"Ł\"\"\",false,Pierwsze kroki,1,Kwadrat,42,2024-05-06T17:42:07\r\n"
              "\"Łucja, \"\"Ł\"\"\",false,Pierwsze kroki,1,Kwadrat,31,2024-05-06T17:50:00\r\n"
              ",true,Mistrzowskie,12,Wieża,7,2024-05-07T09:00:00\r\n"_qs);
}

TEST_F(HistoryCommandTest, ADamagedValueIsNullAndNamedAndTheRestPrinted) {
    writeSolves();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll().mid(2);  // after the byte-order mark
    QString xml =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    file.close();
    // Swapping the enciphered 42 for text that does not decipher spoils the first solve's seconds,
    // and only those, as the checks below expect.
    xml.replace(encipherField(u"42"), QStringLiteral("zepsute"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xFF\xFE", 2);
    file.write(reinterpret_cast<const char*>(xml.utf16()), xml.size() * 2);
    file.close();

    const ToolRun run = runTool({QStringLiteral("history"), path});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(u"is damaged"_qs)) << run.err.toStdString();
    const QJsonObject out = json(run);
    const QJsonArray solves = out.value(u"solves"_qs).toArray();
    ASSERT_EQ(solves.size(), 3);
    EXPECT_TRUE(solves[0].toObject().value(u"seconds"_qs).isNull());
    EXPECT_EQ(solves[1].toObject().value(u"seconds"_qs).toInt(), 31);
    // Each damaged value is named by a JSON Pointer to its place in the printed output.
    EXPECT_EQ(out.value(u"damaged"_qs).toArray(), QJsonArray{u"/solves/0/seconds"_qs});

    const ToolRun csv = runTool({QStringLiteral("history"), path, QStringLiteral("--csv")});
    EXPECT_EQ(csv.status, 1);
    // In CSV the damaged seconds leave an empty field between the board name and the date.
    EXPECT_TRUE(csv.out.contains(u"Pierwsze kroki,1,Kwadrat,,2024"_qs)) << csv.out.toStdString();
}

TEST_F(HistoryCommandTest, AnythingButAHistoryFileIsRefused) {
    const ToolRun missing = runTool({QStringLiteral("history"), path});
    // A missing file gives status 2 and prints nothing on standard output.
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.out.isEmpty());
    ASSERT_TRUE(writeHistory(path, {}, QDate(2024, 5, 7)));
    // Moving the written history aside frees the path for a file that is not a history.
    QFile::rename(path, folder.filePath(u"x"_qs));
    QFile other(path);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // Begins with the same byte-order mark the history file carries, but its content is not a
    // history.
    const char players[] = "\xFF\xFE<\0G\0r\0a\0c\0z\0e\0/\0>\0";
    other.write(players, sizeof players - 1);
    other.close();
    const ToolRun wrong = runTool({QStringLiteral("history"), path});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.err.contains(u"no history file"_qs)) << wrong.err.toStdString();
    EXPECT_EQ(runTool({QStringLiteral("history")}).status, 2);
}

TEST_F(HistoryCommandTest, AnEmptyHistoryPrintsNoSolves) {
    ASSERT_TRUE(writeHistory(path, {}, QDate(2024, 5, 7)));
    const ToolRun run = runTool({QStringLiteral("history"), path});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(json(run).value(u"solves"_qs).toArray().isEmpty());
}

}  // namespace
}  // namespace tavora
