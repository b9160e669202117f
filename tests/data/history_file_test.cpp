/*
 * Checks writing and reading of the history record file. A list of solves written with a given day
 * must read back equal, and the file must be UTF-16 LE with a byte order mark, holding each value
 * enciphered. oneEntryFile builds a one-entry file from plain values, store writes such text
 * behind the mark, and read runs readHistory and checks the state it reports. Reading as the game
 * does leaves a damaged entry out, while reading everything keeps it with whatever could be read.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "data/field_cipher.h"
#include "data/history_file.h"
#include "data/xml_document.h"

namespace tavora {
namespace {

const QDate kToday(2024, 5, 6);

// The third solve has a null player name, no seconds and the random flag set. Its time falls just
// after midnight, so the written date-time must keep the time of day down to the second.
HistoryList threeSolves() {
    return {
        {QStringLiteral("Łucja Żółć"), QStringLiteral("Pierwsze kroki"), 0,
         QStringLiteral("Kwadrat"), 42, QDateTime(QDate(2024, 5, 6), QTime(17, 42, 7)), false},
        {QStringLiteral("Łucja Żółć"), QStringLiteral("Pierwsze kroki"), 0,
         QStringLiteral("Kwadrat"), 31, QDateTime(QDate(2024, 5, 6), QTime(17, 50, 0)), false},
        {QString(), QStringLiteral("Mistrzowskie"), 11, QStringLiteral("Wieża"), 0,
         QDateTime(QDate(2024, 5, 7), QTime(0, 0, 59)), true},
    };
}

// A file of one entry whose values are given as they are stored (each one
// enciphered, or left out when null).
QString oneEntryFile(const QString& count, const QStringList& values) {
    // The values argument must hold seven entries in this same order.
    static const QStringList names = {QStringLiteral("Gracz"),   QStringLiteral("Zestaw"),
                                      QStringLiteral("Plansza"), QStringLiteral("Nazwa"),
                                      QStringLiteral("Czas"),    QStringLiteral("Date"),
                                      QStringLiteral("Losowa")};
    QString xml = QStringLiteral("<Historia><Ilosc>") + encipherField(count) +
                  QStringLiteral("</Ilosc><Wpis0>");
    for (qsizetype i = 0; i < names.size(); ++i) {
        // A null value leaves its element out; an empty but non-null value would still be stored,
        // enciphered.
        if (!values[i].isNull()) {
            xml += QStringLiteral("<%1>%2</%1>").arg(names[i], encipherField(values[i]));
        }
    }
    return xml + QStringLiteral("</Wpis0></Historia>");
}

class HistoryFileTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("Historia.dat"));

    void store(const QString& xml) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The mark FF FE comes first, and the string's UTF-16 units follow as they lie in memory.
        file.write("\xFF\xFE", 2);
        file.write(reinterpret_cast<const char*>(xml.utf16()), xml.size() * 2);
    }
    HistoryList read(RecordFileState expected,
                     RecordFileReading reading = RecordFileReading::AsTheGame) {
        // The list starts with one leftover entry, so an empty result shows that readHistory
        // replaced what it was given instead of adding to it.
        HistoryList history(1);
        history[0].playerName = QStringLiteral("left over");
        const RecordFileRead result = readHistory(path, history, reading);
        // The reported problem text is printed when the state differs from the one expected.
        EXPECT_EQ(result.state, expected) << result.problem.toStdString();
        return history;
    }
};

TEST_F(HistoryFileTest, SolvesRoundTripWithTheirTimeOfDay) {
    ASSERT_TRUE(writeHistory(path, threeSolves(), kToday));
    EXPECT_EQ(read(RecordFileState::Whole), threeSolves());
}

TEST_F(HistoryFileTest, IsWrittenInTheEncipheredFormOfTheOtherRecordFiles) {
    // A single solve with a null player name. The expected text shows that name written as an
    // enciphered empty value rather than left out, and the random flag stored as 1.
    ASSERT_TRUE(writeHistory(path, {threeSolves()[2]}, kToday));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(2) == QByteArray("\xFF\xFE", 2));  // UTF-16 LE with its mark
    XmlDocument document;
    ASSERT_TRUE(document.loadFromFile(path));
    const auto value = [](const char16_t* plain) { return encipherField(plain); };
    // The expected layout has CRLF line ends, one tab per nesting level, a count element and
    // entries named by their index. It closes with an element that holds the day passed to
    // writeHistory in ISO form.
    EXPECT_EQ(document.getXml(),
              QStringLiteral("<Historia>\r\n\t<Ilosc>") + value(u"1") +
                  QStringLiteral("</Ilosc>\r\n\t<Wpis0>\r\n\t\t<Gracz>") + value(u"") +
                  QStringLiteral("</Gracz>\r\n\t\t<Zestaw>") + value(u"Mistrzowskie") +
                  QStringLiteral("</Zestaw>\r\n\t\t<Plansza>") + value(u"11") +
                  QStringLiteral("</Plansza>\r\n\t\t<Nazwa>") + value(u"Wieża") +
                  QStringLiteral("</Nazwa>\r\n\t\t<Czas>") + value(u"0") +
                  QStringLiteral("</Czas>\r\n\t\t<Date>") + value(u"2024-05-07T00:00:59") +
                  QStringLiteral("</Date>\r\n\t\t<Losowa>") + value(u"1") +
                  QStringLiteral("</Losowa>\r\n\t</Wpis0>\r\n\t<Last>") + value(u"2024-05-06") +
                  QStringLiteral("</Last>\r\n</Historia>\r\n"));
}

TEST_F(HistoryFileTest, AMissingFileIsAnEmptyHistory) {
    EXPECT_TRUE(read(RecordFileState::Missing).empty());
}

TEST_F(HistoryFileTest, AFailedWriteLeavesTheOldFile) {
    ASSERT_TRUE(writeHistory(path, threeSolves(), kToday));
    // A path through folders that do not exist cannot be written. The error text must be set, and
    // the earlier file must still read whole.
    const QString blocked = folder.filePath(QStringLiteral("no/such/folder/Historia.dat"));
    QString error;
    EXPECT_FALSE(writeHistory(blocked, {}, kToday, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(read(RecordFileState::Whole), threeSolves());
}

struct DamagedEntry {
    const char* what;
    QString count;
    QStringList values;  // Gracz, Zestaw, Plansza, Nazwa, Czas, Date, Losowa
};

const QString kNone;  // a value left out

class DamagedHistoryEntry : public HistoryFileTest,
                            public ::testing::WithParamInterface<DamagedEntry> {};

// Every case damages the one entry; the game leaves it out, the tools show
// it with what could be read.
TEST_P(DamagedHistoryEntry, IsLeftOutAsTheGameReadsAndShownToTheTools) {
    const DamagedEntry& entry = GetParam();
    store(oneEntryFile(entry.count, entry.values));
    // Read as the game does, the damaged entry is dropped and the state is still reported as
    // Damaged.
    EXPECT_TRUE(read(RecordFileState::Damaged).empty());
    const HistoryList everything = read(RecordFileState::Damaged, RecordFileReading::Everything);
    ASSERT_EQ(everything.size(), 1u);
    // Every case leaves the player name intact, so seeing it proves the entry was kept with what
    // could be read.
    EXPECT_EQ(everything[0].playerName, QStringLiteral("Ala"));
}

const QStringList kGood = {QStringLiteral("Ala"), QStringLiteral("Z"),
                           QStringLiteral("3"),   QStringLiteral("B"),
                           QStringLiteral("42"),  QStringLiteral("2024-05-06T10:00:00"),
                           QStringLiteral("0")};

// Returns kGood with one value replaced; the index follows the order of the element names in
// oneEntryFile.
QStringList with(qsizetype field, const QString& value) {
    QStringList values = kGood;
    values[field] = value;
    return values;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedHistoryEntry,
    ::testing::Values(DamagedEntry{"board no number", QStringLiteral("1"), with(2, u"x"_qs)},
                      DamagedEntry{"board negative", QStringLiteral("1"), with(2, u"-1"_qs)},
                      DamagedEntry{"seconds missing", QStringLiteral("1"), with(4, kNone)},
                      DamagedEntry{"seconds negative", QStringLiteral("1"), with(4, u"-5"_qs)},
                      DamagedEntry{"date no date", QStringLiteral("1"), with(5, u"6.5.2024"_qs)},
                      DamagedEntry{"date missing", QStringLiteral("1"), with(5, kNone)},
                      DamagedEntry{"random missing", QStringLiteral("1"), with(6, kNone)}),
    [](const ::testing::TestParamInfo<DamagedEntry>& info) {
        // Googletest parameter names may hold only letters, digits and underscores, so the spaces
        // are removed.
        QString name = QString::fromLatin1(info.param.what);
        name.remove(u' ');
        return name.toStdString();
    });

TEST_F(HistoryFileTest, ADamagedEntryTakesNoOtherWithIt) {
    HistoryList solves = threeSolves();
    ASSERT_TRUE(writeHistory(path, solves, kToday));
    XmlDocument document;
    ASSERT_TRUE(document.loadFromFile(path));
    QString xml = document.getXml();
    // Only the first solve has 42 seconds, and equal values encipher equally, so this replacement
    // spoils that single value.
    xml.replace(encipherField(u"42"), QStringLiteral("not enciphered"));
    store(xml);
    solves.erase(solves.begin());
    // The other two solves must still read back, in their original order.
    EXPECT_EQ(read(RecordFileState::Damaged), solves);
}

TEST_F(HistoryFileTest, AnUnreadableCountStillReadsTheEntriesPresent) {
    // A count that is no number marks the file damaged, yet the one entry present is still read.
    store(oneEntryFile(QStringLiteral("many"), kGood));
    const HistoryList history = read(RecordFileState::Damaged);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].seconds, 42);
}

TEST_F(HistoryFileTest, AHostileCountEndsAtTheFirstMissingEntry) {
    // With the largest int as count, reading stops when the second entry is not found, so one
    // entry comes back.
    store(oneEntryFile(QStringLiteral("2147483647"), kGood));
    EXPECT_EQ(read(RecordFileState::Damaged).size(), 1u);
}

TEST_F(HistoryFileTest, AFileThatIsNoXmlReadsAsDamagedAndEmpty) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file holds a mark and the start of an element and then ends, so the XML cannot be
    // parsed.
    file.write("\xFF\xFE<\0H\0", 6);
    file.close();
    EXPECT_TRUE(read(RecordFileState::Damaged).empty());
}

}  // namespace
}  // namespace tavora
