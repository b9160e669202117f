/*
 * Checks the players file from both ends: writePlayers turns a list, a date format and today's day
 * into a file of enciphered elements, and readPlayers turns such a file back into a list and
 * reports it as Whole, Damaged or Missing with a problem text. Faulty files are built element by
 * element through XmlDocument and encipherField, or made by cutting and padding the bytes of a
 * real write, so each kind of damage is exact. The stored form is checked too; it keeps dates as
 * text rather than parsing them through a format.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "data/field_cipher.h"
#include "data/players_file.h"
#include "data/xml_document.h"
#include "tests/support/named_pipe.h"

namespace tavora {
namespace {

// The format every test reads and writes with unless it names another; under it today's day is
// written as 2024-05-06.
const QString kIso = QStringLiteral("yyyy-MM-dd");
const QDate kToday(2024, 5, 6);

// Hour and minute default to 0, so at(2012, 3, 15) is the first moment of that day.
QDateTime at(int year, int month, int day, int hour = 0, int minute = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// The three players strain the round trip in different ways: Polish letters, quotes and the XML
// specials <, & and > in names, a player with zeros throughout, and a time of 2147483647, the
// largest int. Each player has a time of day other than midnight, which the file does not keep.
PlayersList threePlayers() {
    return {
        {QStringLiteral("Łucja Żółć"), QStringLiteral("Pierwsze kroki"), 3, 125,
         at(2012, 3, 15, 17, 42)},
        {QStringLiteral("Ala"), QStringLiteral("Dla wytrwałych"), 0, 0, at(2023, 12, 31, 23, 59)},
        {QStringLiteral("\"<Ęą&>\""), QStringLiteral("Mistrzowskie"), 11, 2147483647,
         at(2000, 1, 1, 0, 1)},
    };
}

// A stored value: enciphered plain text.
void put(XmlNode& parent, const QString& name, const QString& plain) {
    // Every value in a players file is enciphered, so a hand-built file must encipher its values
    // too, or the reader finds nothing it can decipher.
    parent.childByName(name, true)->setText(encipherField(plain));
}

class PlayersFileTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // Declared after folder because members are set up in declaration order, so the folder exists
    // before filePath is taken. No file is at this path until a test writes one.
    QString path = folder.filePath(QStringLiteral("Gracze.dat"));

    // Writes a file built element by element; `root` is the top element.
    void writeRaw(const QString& rootName, const std::function<void(XmlNode&)>& build) {
        XmlDocument document;
        // The top element's name is free, so a test can spell it in another letter case.
        build(*document.node(rootName, true));
        // The file is saved as two bytes per character, which the cut-off and size tests rely on
        // when they search and pad its bytes.
        document.setUnicode(true);
        ASSERT_TRUE(document.saveToFile(path));
    }
    static void putPlayer(XmlNode& root, const QString& element, const QStringList& values,
                          const QStringList& names = {
                              QStringLiteral("Name"), QStringLiteral("Zestaw"),
                              QStringLiteral("Plansza"), QStringLiteral("Czas"),
                              QStringLiteral("Date")}) {
        // Values pair with names by position, so a shorter list writes only the leading elements;
        // the default names are the ones the reader looks up.
        XmlNode* player = root.childByName(element, true);
        for (qsizetype i = 0; i < values.size(); ++i) {
            put(*player, names[i], values[i]);
        }
    }
    // A file stating `count` players and holding `held` of them.
    void writeCounted(const QString& count, int held) {
        // Each held player is complete and valid, named P0, P1 and so on, so only the stated count
        // can make the file wrong.
        writeRaw(QStringLiteral("Gracze"), [&](XmlNode& root) {
            put(root, QStringLiteral("Ilosc"), count);
            for (int i = 0; i < held; ++i) {
                putPlayer(root, QStringLiteral("Gracz%1").arg(i),
                          {QStringLiteral("P%1").arg(i), QStringLiteral("Z"), QStringLiteral("1"),
                           QStringLiteral("2"), QStringLiteral("2012-03-15")});
            }
        });
    }
    PlayersList read(RecordFileState expected, const QString& format = kIso) {
        // The list starts with one left-over player, so a result without it shows that reading
        // replaces the list rather than adding to it.
        PlayersList players{{QStringLiteral("left over"), {}, 0, 0, {}}};
        const RecordFileRead result = readPlayers(path, players, format);
        EXPECT_EQ(result.state, expected) << result.problem.toStdString();
        // The problem text must be empty exactly when the state is not Damaged, which includes
        // Missing.
        EXPECT_EQ(result.problem.isEmpty(), expected != RecordFileState::Damaged);
        return players;
    }
};

TEST_F(PlayersFileTest, AnEmptyListWritesTheCountAndTheDayOnlyAndReadsBackEmpty) {
    ASSERT_TRUE(writePlayers(path, {}, kIso, kToday));
    XmlDocument document;
    ASSERT_TRUE(document.loadFromFile(path));
    // The layout is fixed down to the tabs and CRLF line ends; only the element texts are
    // enciphered.
    EXPECT_EQ(document.getXml(), QStringLiteral("<Gracze>\r\n\t<Ilosc>") + encipherField(u"0") +
                                     QStringLiteral("</Ilosc>\r\n\t<Last>") +
                                     encipherField(u"2024-05-06") +
                                     QStringLiteral("</Last>\r\n</Gracze>\r\n"));
    EXPECT_TRUE(read(RecordFileState::Whole).empty());
}

TEST_F(PlayersFileTest, PlayersRoundTripExactlyButForTheTimeOfDay) {
    const PlayersList written = threePlayers();
    for (const QString& format : {kIso, QStringLiteral("d.MM.yyyy"), QStringLiteral("M/d/yy"),
                                  QStringLiteral("d MMM yyyy")}) {
        ASSERT_TRUE(writePlayers(path, written, format, kToday));
        const PlayersList players = read(RecordFileState::Whole, format);
        ASSERT_EQ(players.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(players[i].name, written[i].name);
            EXPECT_EQ(players[i].packageName, written[i].packageName);
            EXPECT_EQ(players[i].boardIndex, written[i].boardIndex);
            EXPECT_EQ(players[i].time, written[i].time);
            // Only the day survives, so 2012-03-15 17:42 comes back as 2012-03-15 at 00:00, under
            // every format.
            EXPECT_EQ(players[i].lastPlayed, written[i].lastPlayed.date().startOfDay())
                << format.toStdString();
        }
    }
}

TEST_F(PlayersFileTest, TheWrittenFileMatchesItsFixtureByteForByte) {
    PlayersList players = threePlayers();
    players[1].lastPlayed = QDateTime();  // a date that was never read writes as empty
    ASSERT_TRUE(writePlayers(path, players, kIso, kToday));
    QFile written(path);
    QFile fixture(QStringLiteral(TAVORA_SOURCE_DIR "/tests/data/fixtures/players.dat"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    // A change to the element order, the layout, the cipher or the encoding breaks this check, as
    // well as a change to the values.
    EXPECT_TRUE(written.readAll() == fixture.readAll());
}

TEST_F(PlayersFileTest, ElementNamesMatchInAnyLetterCase) {
    writeRaw(QStringLiteral("GRACZE"), [&](XmlNode& root) {
        put(root, QStringLiteral("ilosc"), QStringLiteral("1"));
        putPlayer(root, QStringLiteral("GRACZ0"),
                  {QStringLiteral("Ola"), QStringLiteral("Z"), QStringLiteral("4"),
                   QStringLiteral("50"), QStringLiteral("2012-03-15")},
                  {QStringLiteral("name"), QStringLiteral("ZESTAW"), QStringLiteral("plansza"),
                   QStringLiteral("cZAS"), QStringLiteral("DATE")});
    });
    const PlayersList players = read(RecordFileState::Whole);
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].name, QStringLiteral("Ola"));
    EXPECT_EQ(players[0].boardIndex, 4);
    EXPECT_EQ(players[0].time, 50);
    EXPECT_EQ(players[0].lastPlayed.date(), QDate(2012, 3, 15));
}

TEST_F(PlayersFileTest, AStatedCountBeyondThePlayersPresentReadsThoseThereAndNoBlankOne) {
    // The stored number bounds the reading but never makes room: two
    // billion costs no more than three.
    for (const QString& count : {QStringLiteral("3"), QStringLiteral("2000000000")}) {
        // Two players are held while the count says 3 or two billion. Either way, reading stops
        // after the last player present, marks the file Damaged and adds no empty record for the
        // missing ones.
        writeCounted(count, 2);
        const PlayersList players = read(RecordFileState::Damaged);
        ASSERT_EQ(players.size(), 2u) << count.toStdString();
        EXPECT_EQ(players[1].name, QStringLiteral("P1"));
    }
}

TEST_F(PlayersFileTest, AFailingPlayerIsKeptUpToTheFailingValueAndReadingStops) {
    writeRaw(QStringLiteral("Gracze"), [&](XmlNode& root) {
        put(root, QStringLiteral("Ilosc"), QStringLiteral("3"));
        putPlayer(root, QStringLiteral("Gracz0"),
                  {QStringLiteral("A"), QStringLiteral("Z"), QStringLiteral("1"),
                   QStringLiteral("2"), QStringLiteral("2012-03-15")});
        putPlayer(root, QStringLiteral("Gracz1"),
                  {QStringLiteral("B"), QStringLiteral("Z"), QStringLiteral("7"),
                   QStringLiteral("dwa"), QStringLiteral("2012-03-15")});
        putPlayer(root, QStringLiteral("Gracz2"),
                  {QStringLiteral("C"), QStringLiteral("Z"), QStringLiteral("1"),
                   QStringLiteral("2"), QStringLiteral("2012-03-15")});
    });
    // The second player's time, dwa, is no number. That player is kept with the name, package and
    // board 7 already read, time stays 0 and the later date stays unset. The valid third player is
    // never read.
    const PlayersList players = read(RecordFileState::Damaged);
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[1].name, QStringLiteral("B"));
    EXPECT_EQ(players[1].packageName, QStringLiteral("Z"));
    EXPECT_EQ(players[1].boardIndex, 7);
    EXPECT_EQ(players[1].time, 0);
    EXPECT_FALSE(players[1].lastPlayed.isValid());
}

TEST_F(PlayersFileTest, ADateThatDoesNotReadLosesOnlyTheDate) {
    writeRaw(QStringLiteral("Gracze"), [&](XmlNode& root) {
        put(root, QStringLiteral("Ilosc"), QStringLiteral("3"));
        putPlayer(root, QStringLiteral("Gracz0"),
                  {QStringLiteral("A"), QStringLiteral("Z"), QStringLiteral("1"),
                   QStringLiteral("2"), QStringLiteral("15.03.2012")});
        putPlayer(root, QStringLiteral("Gracz1"),
                  {QStringLiteral("B"), QStringLiteral("Z"), QStringLiteral("1"),
                   QStringLiteral("2"), QStringLiteral("marzec")});
        putPlayer(root, QStringLiteral("Gracz2"),
                  {QStringLiteral("C"), QStringLiteral("Z"), QStringLiteral("1"),
                   QStringLiteral("2"), QStringLiteral("3/15/12")});
    });
    // Written under Polish settings, read under American ones.
    const PlayersList players = read(RecordFileState::Whole, QStringLiteral("M/d/yy"));
    ASSERT_EQ(players.size(), 3u);
    // 15.03.2012 does not fit M/d/yy, yet it reads as 15 March 2012, so the reader tries more than
    // the given format. marzec fits nothing, so only that date is lost and the file still reads
    // Whole.
    EXPECT_EQ(players[0].lastPlayed.date(), QDate(2012, 3, 15));
    EXPECT_FALSE(players[1].lastPlayed.isValid());
    EXPECT_EQ(players[2].lastPlayed.date(), QDate(2012, 3, 15));
}

TEST_F(PlayersFileTest, DamageIsToldApartFromAWholeFile) {
    struct Case {
        const char* what;
        std::function<void()> write;
        size_t players;
    };
    // Each case writes a faulty file over the last one and gives how many players must still come
    // back. A count that is no number, negative or absent gives none. A count of 1 over two
    // players gives the first. A bad name, or a cut before the second player, keeps what came
    // before it.
    const Case cases[] = {
        {"a count that is no number", [&] { writeCounted(QStringLiteral("trzy"), 2); }, 0},
        {"a negative count", [&] { writeCounted(QStringLiteral("-1"), 2); }, 0},
        {"no count", [&] { writeRaw(QStringLiteral("Gracze"), [](XmlNode&) {}); }, 0},
        {"more players than the count", [&] { writeCounted(QStringLiteral("1"), 2); }, 1},
        {"a name that does not decipher",
         [&] {
             writeCounted(QStringLiteral("1"), 1);
             XmlDocument document;
             document.loadFromFile(path);
             // Replaces the only player's name with text that does not decipher; that player still
             // counts as one, which fits keeping a player up to its failing value.
             document.node(u"Gracze", false)
                 ->childByName(u"Gracz0", false)
                 ->childByName(u"Name", false)
                 ->setText(QStringLiteral("@@@@"));
             document.saveToFile(path);
         },
         1},
        {"a file cut off before its second player",
         [&] {
             writeCounted(QStringLiteral("2"), 2);
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             const QString cut = QStringLiteral("\t<Gracz1>");
             // The tag is searched as two bytes per character, the form the file is saved in. The
             // cut leaves the first player whole and the XML unclosed.
             const qsizetype at = file.readAll().indexOf(
                 QByteArray(reinterpret_cast<const char*>(cut.utf16()), cut.size() * 2));
             ASSERT_GT(at, 0);
             file.resize(at);
         },
         1},
        {"a file that is not XML",
         [&] {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("PK\x03\x04 not a players file");
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.write();
        // Each faulty file must read Damaged with a problem text, and the left-over entry must be
        // gone.
        EXPECT_EQ(read(RecordFileState::Damaged).size(), c.players);
    }
    // Once the file is removed, the state is Missing, the problem text is empty and the list is
    // empty.
    QFile::remove(path);
    EXPECT_TRUE(read(RecordFileState::Missing).empty());
}

TEST_F(PlayersFileTest, AFileLargerThanAnyPlayersFileIsRefusedAsDamage) {
    // Whole and well formed, but for blanks that take it past the limit: a
    // file that size is no players file the game wrote.
    writeCounted(QStringLiteral("1"), 1);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        // 4096 spaces become 8192 bytes once each gets a zero high byte, matching the file's
        // two-byte text.
        const QByteArray blanks = QString(4096, u' ').toUtf8();
        QByteArray utf16Blanks;
        for (char c : blanks) {
            utf16Blanks.append(c).append('\0');
        }
        // The loop stops only when the size passes the limit, so the file ends at least one byte
        // over it.
        while (file.size() <= kMaxRecordFileSize) {
            ASSERT_EQ(file.write(utf16Blanks), utf16Blanks.size());
        }
    }
    PlayersList players;
    const RecordFileRead result = readPlayers(path, players, kIso);
    EXPECT_EQ(result.state, RecordFileState::Damaged);
    EXPECT_TRUE(result.problem.contains(QStringLiteral("larger than")))
        << result.problem.toStdString();
    // The list stays empty even though the file holds a valid player.
    EXPECT_TRUE(players.empty());

    // Just below the limit it is read as a whole file.
    ASSERT_TRUE(QFile(path).resize(kMaxRecordFileSize));
    EXPECT_EQ(read(RecordFileState::Whole).size(), 1u);
}

TEST_F(PlayersFileTest, APipeInPlaceOfTheFileIsDamageReadWithoutWaitingForAWriter) {
    NamedPipe pipe(path);
    ASSERT_TRUE(pipe.made());
    EXPECT_TRUE(read(RecordFileState::Damaged).empty());
    // The pipe was never opened for reading, so the reader turned it down before opening it and
    // did not block waiting for a writer.
    EXPECT_FALSE(pipe.wasOpenedForReading());
}

TEST_F(PlayersFileTest, StoredFormKeepsTheDateTextAsItIs) {
    StoredPlayers stored;
    // In the stored form a date is plain text, so nie data, which is no date, goes in and comes
    // back unchanged, and so does the day held in last.
    stored.players.push_back(
        {QStringLiteral("A"), QStringLiteral("Z"), 2, 3, QStringLiteral("nie data")});
    stored.last = QStringLiteral("15.03.2012");
    ASSERT_TRUE(writeStoredPlayers(path, stored));
    StoredPlayers back;
    EXPECT_EQ(readStoredPlayers(path, back).state, RecordFileState::Whole);
    EXPECT_EQ(back, stored);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // storedPlayersBytes must give exactly the bytes that writeStoredPlayers put in the file.
    EXPECT_TRUE(file.readAll() == storedPlayersBytes(stored));
}

}  // namespace
}  // namespace tavora
