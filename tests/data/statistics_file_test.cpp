/*
 * Tests the statistics file, one entry per finished package. writeStatistics stores the list as an
 * XmlDocument with every field passed through encipherField, and readStatistics reads it back with
 * a state of Whole or Damaged. Several tests load a written file into XmlDocument, damage chosen
 * fields and save it again, then check what readStatistics keeps. Reading stops at the first entry
 * that fails, and the stored count bounds the loop without sizing the list.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "data/field_cipher.h"
#include "data/statistics_file.h"
#include "data/xml_document.h"

namespace tavora {
namespace {

const QString kIso = QStringLiteral("yyyy-MM-dd");
// Passed to writeStatistics as the day of writing; it is stored in the Last element.
const QDate kToday(2024, 5, 6);

StatisticsList threeEntries() {
    // The same player may finish the same package again: a separate entry.
    return {
        {QStringLiteral("Pierwsze kroki"), QStringLiteral("Łucja Żółć"), 95,
         QDateTime(QDate(2012, 3, 15), QTime(17, 42))},
        {QStringLiteral("Pierwsze kroki"), QStringLiteral("Łucja Żółć"), 80,
         QDateTime(QDate(2012, 3, 16), QTime(9, 5))},
        {QStringLiteral("Mistrzowskie"), QStringLiteral("Ala"), 0, QDateTime()},
    };
}

class StatisticsFileTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("Stat.dat"));

    // Seeds the list with a stray entry, so a check that finds an empty or exact list shows that
    // reading replaced the list rather than appending to it. The problem text is printed when the
    // state differs.
    StatisticsList read(RecordFileState expected, const QString& format = kIso) {
        StatisticsList entries{{QStringLiteral("left over"), {}, 0, {}}};
        const RecordFileRead result = readStatistics(path, entries, format);
        EXPECT_EQ(result.state, expected) << result.problem.toStdString();
        return entries;
    }
};

TEST_F(StatisticsFileTest, TheFirstFinishedPackageGivesOneEntryAndTheDay) {
    StatisticsList entries;
    // The entry's day equals kToday, so Date and Last hold the same enciphered text e.
    addStatisticsEntry(entries, QStringLiteral("Zestaw"), QStringLiteral("Ala"), 95,
                       QDateTime(QDate(2024, 5, 6), QTime(12, 0)));
    ASSERT_TRUE(writeStatistics(path, entries, kIso, kToday));
    XmlDocument document;
    ASSERT_TRUE(document.loadFromFile(path));
    const QString e = encipherField(u"2024-05-06");
    // Expected layout: the count, then one WpisN element per entry numbered from 0, then Last.
    // Indents are TABs, lines end in CR LF, and every value is enciphered, the count included.
    EXPECT_EQ(document.getXml(),
              QStringLiteral("<Statystyka>\r\n\t<Ilosc>") + encipherField(u"1") +
                  QStringLiteral("</Ilosc>\r\n\t<Wpis0>\r\n\t\t<Zestaw>") +
                  encipherField(u"Zestaw") + QStringLiteral("</Zestaw>\r\n\t\t<Gracz>") +
                  encipherField(u"Ala") + QStringLiteral("</Gracz>\r\n\t\t<Czas>") +
                  encipherField(u"95") + QStringLiteral("</Czas>\r\n\t\t<Date>") + e +
                  QStringLiteral("</Date>\r\n\t</Wpis0>\r\n\t<Last>") + e +
                  QStringLiteral("</Last>\r\n</Statystyka>\r\n"));
}

TEST_F(StatisticsFileTest, EntriesRoundTripExactlyButForTheTimeOfDay) {
    const StatisticsList written = threeEntries();
    ASSERT_TRUE(writeStatistics(path, written, QStringLiteral("M/d/yy"), kToday));
    const StatisticsList entries = read(RecordFileState::Whole, QStringLiteral("M/d/yy"));
    ASSERT_EQ(entries.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(entries[i].packageName, written[i].packageName);
        EXPECT_EQ(entries[i].playerName, written[i].playerName);
        EXPECT_EQ(entries[i].time, written[i].time);
        // A date format keeps only the day: 17:42 on 15 March 2012 comes back as midnight that
        // day, and an entry with no date comes back with an invalid QDateTime.
        EXPECT_EQ(entries[i].date,
                  written[i].date.isValid() ? written[i].date.date().startOfDay() : QDateTime());
    }
}

TEST_F(StatisticsFileTest, TheWrittenFileMatchesItsFixtureByteForByte) {
    ASSERT_TRUE(writeStatistics(path, threeEntries(), kIso, kToday));
    QFile written(path);
    // TAVORA_SOURCE_DIR is joined to the path by adjacent-literal concatenation, so it has to be a
    // string literal.
    QFile fixture(QStringLiteral(TAVORA_SOURCE_DIR "/tests/data/fixtures/statistics.dat"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll() == fixture.readAll());
}

TEST_F(StatisticsFileTest, ACountThatIsNoNumberReadsAsAnEmptyList) {
    XmlDocument document;
    XmlNode* root = document.node(u"Statystyka", true);
    // The count is enciphered text that is no number, beside an entry that would otherwise read
    // well.
    root->childByName(u"Ilosc", true)->setText(encipherField(u"x"));
    root->childByName(u"Wpis0", true)->childByName(u"Czas", true)->setText(encipherField(u"1"));
    document.setUnicode(true);
    ASSERT_TRUE(document.saveToFile(path));
    // A count that does not parse drops every entry, even the Wpis0 that is present, and the state
    // is Damaged.
    EXPECT_TRUE(read(RecordFileState::Damaged).empty());
}

TEST_F(StatisticsFileTest, ACountOfTwoBillionOverThreeEntriesReadsTheThreeAsDamage) {
    // The stored number bounds the reading but never makes room: the three
    // entries there are kept, and reading stops at the first one missing.
    ASSERT_TRUE(writeStatistics(path, threeEntries(), kIso, kToday));
    XmlDocument document;
    ASSERT_TRUE(document.loadFromFile(path));
    // Only the count changes; the three written entries stay as they were.
    document.node(u"Statystyka", false)
        ->childByName(u"Ilosc", false)
        ->setText(encipherField(u"2000000000"));
    ASSERT_TRUE(document.saveToFile(path));
    // Reading looks for Wpis3, finds none and stops there. The three real entries are kept, the
    // state is Damaged, and no room is made for two billion.
    const StatisticsList entries = read(RecordFileState::Damaged);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[2].packageName, QStringLiteral("Mistrzowskie"));
    EXPECT_EQ(entries[2].playerName, QStringLiteral("Ala"));
}

TEST_F(StatisticsFileTest, ReadingStopsAtTheFirstFailingEntryAndDropsABlankOne) {
    StatisticsList entries = threeEntries();
    // A fourth entry, so after Wpis2 is emptied a whole entry, Wpis3, still follows it.
    entries.push_back({QStringLiteral("Ostatni"), QStringLiteral("Ola"), 5, QDateTime()});
    ASSERT_TRUE(writeStatistics(path, entries, kIso, kToday));
    XmlDocument document;
    ASSERT_TRUE(document.loadFromFile(path));
    XmlNode* root = document.node(u"Statystyka", false);
    // The second entry loses its time; the third everything.
    root->childByName(u"Wpis1", false)->childByName(u"Czas", false)->setText(QString());
    root->childByName(u"Wpis2", false)->clearChildren();
    ASSERT_TRUE(document.saveToFile(path));
    // The list ends at Wpis1 even though Wpis3 is whole: nothing after the emptied Wpis2 is read.
    // Wpis1, whose time is blank, is kept with time 0.
    const StatisticsList read1 = read(RecordFileState::Damaged);
    ASSERT_EQ(read1.size(), 2u);
    EXPECT_EQ(read1[1].playerName, QStringLiteral("Łucja Żółć"));
    EXPECT_EQ(read1[1].time, 0);

    // With the time restored only the emptied Wpis2 is wrong. It adds no entry and the state stays
    // Damaged.
    root->childByName(u"Wpis1", false)->childByName(u"Czas", false)->setText(encipherField(u"8"));
    ASSERT_TRUE(document.saveToFile(path));
    EXPECT_EQ(read(RecordFileState::Damaged).size(), 2u);  // the blank third is no entry
}

}  // namespace
}  // namespace tavora
