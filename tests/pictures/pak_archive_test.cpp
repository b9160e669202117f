/*
 * Checks that PakArchive reads and PakWriter writes a skin archive: a 12-byte header with the
 * magic, the directory offset and the directory size, then 128-byte directory records, each a
 * 120-byte name followed by an entry offset and size. Most tests build a sound archive with
 * buildPak, patch single int32 fields through setInt32 at positions from the support header, write
 * the bytes to a temporary file and open it. The checks are on isOpen, entries, readEntry,
 * getEntry and errorString. They cover Windows-1250 names, lookup that ignores letter case, and
 * numbers that open refuses outright. They also cover numbers that only spoil one entry when it is
 * read, and files that are empty, unreadable or changed while open.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <limits>

#include "pictures/pak_archive.h"
#include "pictures/pak_writer.h"
#include "tests/pictures/pak_test_support.h"

// Under AddressSanitizer, refuse any single allocation above 256 MiB: a reader
// that trusted a size from the file would die here instead of passing.
#if defined(__SANITIZE_ADDRESS__)
#define TAVORA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVORA_ASAN 1
#endif
#endif
#ifdef TAVORA_ASAN
// AddressSanitizer looks this function up by name when it starts, so the limit holds for the whole
// test run.
extern "C" const char* __asan_default_options() {
    return "max_allocation_size_mb=256";
}
#endif

namespace tavora {
namespace {

using test::buildPak;
using test::setInt32;

const QByteArray kJpegBytes("\xFF\xD8 picture \xFF\xD9", 14);
const QByteArray kAboutText("Name=Zima\r\nKolor=clNavy\r\n");

class PakArchiveTest : public ::testing::Test {
protected:
    // Each test gets its own fixture and so its own temporary folder, which is removed with the
    // fixture.
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Writes the bytes as an archive file and opens it.
    bool openBytes(const QByteArray& bytes) {
        // Every call writes over the same test.skn, so a second openBytes in one test replaces the
        // file the archive opened before.
        test::writeFile(path("test.skn"), bytes);
        return m_archive.open(path("test.skn"));
    }

    QTemporaryDir m_dir;
    PakArchive m_archive;
};

TEST_F(PakArchiveTest, ReadsBackEveryEntryTheWriterStored) {
    ASSERT_TRUE(openBytes(
        buildPak({{"about.txt", kAboutText}, {"mini.jpg", kJpegBytes}, {"bmptop.bmp", "BM"}})));
    // Three entries, so the directory holds three records; the entries keep the order the writer
    // stored them in.
    ASSERT_EQ(m_archive.entryCount(), 3);
    EXPECT_EQ(m_archive.entries()[0].name, "about.txt");
    EXPECT_EQ(m_archive.entries()[2].name, "bmptop.bmp");
    EXPECT_EQ(m_archive.readEntry(1), kJpegBytes);
    EXPECT_EQ(m_archive.getEntry(u"about.txt"), kAboutText);
    EXPECT_EQ(m_archive.getEntry(u"bmptop.bmp"), QByteArray("BM"));
    // A run of lookups that all succeed leaves the error string empty.
    EXPECT_TRUE(m_archive.errorString().isEmpty());
}

TEST_F(PakArchiveTest, FindsNamesWithoutRegardToLetterCaseIncludingPolishLetters) {
    ASSERT_TRUE(openBytes(buildPak(
        {{"OKNOGLOWNE.JPG", "main"}, {"oknoustawieniapl.jpg", "set"}, {"źdźbło.jpg", "z"}})));
    EXPECT_EQ(m_archive.getEntry(u"oknoglowne.jpg"), QByteArray("main"));
    EXPECT_EQ(m_archive.getEntry(u"oknoUstawieniapl.jpg"), QByteArray("set"));
    EXPECT_EQ(m_archive.getEntry(u"ŹDŹBŁO.JPG"), QByteArray("z"));
    // The name must match whole: a missing last letter or an extra trailing space finds nothing.
    EXPECT_FALSE(m_archive.exists(u"oknoglowne.jp"));
    EXPECT_FALSE(m_archive.exists(u"oknoglowne.jpg "));
    // A character Windows-1250 cannot hold matches nothing, not even a '?'.
    ASSERT_TRUE(openBytes(buildPak({{"a?.jpg", "q"}})));
    EXPECT_FALSE(m_archive.exists(u"a\u4E00.jpg"));
    // The stored '?' still matches a literal '?', with the other letters in another case.
    EXPECT_TRUE(m_archive.exists(u"A?.JPG"));
}

TEST_F(PakArchiveTest, StoresAndReadsStoredNamesAsWindows1250) {
    const QByteArray bytes = buildPak({{"łódź.jpg", "x"}});
    // The name is stored as Windows-1250 bytes: ł=B3 ó=F3 d ź=9F.
    EXPECT_EQ(bytes.mid(test::recordAt(bytes, 0), 4), QByteArray("\xB3\xF3\x64\x9F"));
    ASSERT_TRUE(openBytes(bytes));
    EXPECT_EQ(m_archive.entries()[0].name, QString::fromUtf8("łódź.jpg"));
    // rawName keeps the bytes as stored, while name holds them decoded to a QString.
    EXPECT_EQ(m_archive.entries()[0].rawName, QByteArray("\xB3\xF3\x64\x9F.jpg"));
}

// 116 letters plus ".jpg" fill all 120 name bytes, leaving no room for a NUL; the following record
// must still be found at the next 128-byte step.
TEST_F(PakArchiveTest, NameFillingAll120BytesHasNoTerminatorAndIsReadWhole) {
    const QString longName = QString(116, u'n') + ".jpg";
    QByteArray bytes = buildPak({{longName, "long"}, {"next.jpg", "next"}});
    ASSERT_TRUE(openBytes(bytes));
    EXPECT_EQ(m_archive.entries()[0].name, longName);
    EXPECT_EQ(m_archive.entries()[0].name.size(), 120);
    EXPECT_EQ(m_archive.getEntry(longName), QByteArray("long"));
    EXPECT_EQ(m_archive.entries()[1].name, "next.jpg");
}

// Every refused name must leave the writer empty and explain itself; the last line shows the limit
// counts Windows-1250 bytes, since 120 copies of 'ł' are 120 bytes.
TEST(PakWriter, RefusesNamesItCannotStoreFaithfully) {
    const struct {
        QString name;
        const char* why;
    } cases[] = {
        {QString(121, u'n'), "121 bytes"},
        {QString(120, u'ł') + "x", "121 Windows-1250 bytes, though 121 characters"},
        {"", "empty"},
        {QString("a") + QChar(u'\0') + "b", "NUL inside"},
        {QString::fromUtf8("\u4E00.jpg"), "no Windows-1250 byte"},
    };
    for (const auto& c : cases) {
        PakWriter writer;
        EXPECT_FALSE(writer.addEntry(c.name, "x")) << c.why;
        EXPECT_FALSE(writer.errorString().isEmpty()) << c.why;
        EXPECT_EQ(writer.entryCount(), 0) << c.why;
    }
    PakWriter writer;
    EXPECT_TRUE(writer.addEntry(QString(120, u'ł'), "x"));
}

// Records are 128 bytes and any remainder is dropped: 200/128 = 1, 255/128 = 1, 256/128 = 2,
// 127/128 = 0.
TEST_F(PakArchiveTest, DirectorySizeIsCountedInWholeRecords) {
    const struct {
        int32_t dirSize;
        int entries;
    } cases[] = {{200, 1}, {255, 1}, {256, 2}, {127, 0}, {0, 0}};
    const QByteArray original = buildPak({{"a", "A"}, {"b", "B"}});
    for (const auto& c : cases) {
        QByteArray bytes = original;
        setInt32(bytes, test::kDirSizeAt, c.dirSize);
        ASSERT_TRUE(openBytes(bytes)) << c.dirSize << m_archive.errorString().toStdString();
        EXPECT_EQ(m_archive.entryCount(), c.entries) << c.dirSize;
    }
}

TEST_F(PakArchiveTest, RemainderOfTheDirectoryNeedNotBeInTheFile) {
    // DirSize 200 names one record; the 72 extra bytes are never read, so
    // they may lie past the end of the file.
    QByteArray bytes = buildPak({{"a", "A"}});
    // The file is 12 header bytes, 1 data byte and one 128-byte record, 141 bytes in all, so a
    // directory of 200 bytes would reach 72 bytes past the end.
    setInt32(bytes, test::kDirSizeAt, 200);
    ASSERT_TRUE(openBytes(bytes));
    EXPECT_EQ(m_archive.getEntry(u"a"), QByteArray("A"));
}

TEST_F(PakArchiveTest, FirstOfDuplicateNamesWins) {
    ASSERT_TRUE(openBytes(buildPak({{"a.jpg", "first"}, {"A.JPG", "second"}, {"a.jpg", "third"}})));
    // Duplicates are all kept as separate entries; only lookup by name prefers the first.
    EXPECT_EQ(m_archive.entryCount(), 3);
    EXPECT_EQ(m_archive.indexOf(u"A.jpg"), 0);
    EXPECT_EQ(m_archive.getEntry(u"a.jpg"), QByteArray("first"));
    // By index, the third record is still reachable.
    EXPECT_EQ(m_archive.readEntry(2), QByteArray("third"));
}

// The directory sits at 12, spans 256 bytes for two records, so the data starts at 268. "two"
// takes 268..271 ("2222") and "one" takes the single byte at 272 ("1").
TEST_F(PakArchiveTest, DirectoryMayStandAnywhereInTheFile) {
    // Directory right after the header, data behind it, in reverse order.
    QByteArray bytes = QByteArray("QRVL") + QByteArray(8, '\0');
    setInt32(bytes, test::kDirOffsetAt, 12);
    setInt32(bytes, test::kDirSizeAt, 256);
    for (const char* name : {"one", "two"}) {
        QByteArray record(name);
        record.resize(128, '\0');
        bytes.append(record);
    }
    const qsizetype dataAt = bytes.size();
    bytes.append("22221");
    // entryOffsetAt reads the directory offset just written, so the records are patched in place.
    setInt32(bytes, test::entryOffsetAt(bytes, 0), static_cast<int32_t>(dataAt + 4));
    setInt32(bytes, test::entrySizeAt(bytes, 0), 1);
    setInt32(bytes, test::entryOffsetAt(bytes, 1), static_cast<int32_t>(dataAt));
    setInt32(bytes, test::entrySizeAt(bytes, 1), 4);
    ASSERT_TRUE(openBytes(bytes)) << m_archive.errorString().toStdString();
    EXPECT_EQ(m_archive.getEntry(u"one"), QByteArray("1"));
    EXPECT_EQ(m_archive.getEntry(u"two"), QByteArray("2222"));
}

TEST_F(PakArchiveTest, RefusesAFileWithoutTheMagic) {
    const QByteArray good = buildPak({{"about.txt", kAboutText}});
    // Each variant differs from the magic in one way: one letter, the case, a NUL at the end or
    // start, or another format's signature entirely.
    for (const QByteArray& magic : {QByteArray("QRVM"), QByteArray("qrvl"), QByteArray("QRV\0", 4),
                                    QByteArray("\0RVL", 4), QByteArray("PK\3\4")}) {
        QByteArray bytes = good;
        bytes.replace(0, 4, magic);
        EXPECT_FALSE(openBytes(bytes)) << magic.toHex().toStdString();
        EXPECT_FALSE(m_archive.isOpen());
        // A refused open leaves nothing behind: no entries and no lookups that succeed.
        EXPECT_EQ(m_archive.entryCount(), 0);
        EXPECT_FALSE(m_archive.exists(u"about.txt"));
        // The error names the expected magic.
        EXPECT_TRUE(m_archive.errorString().contains("QRVL"));
    }
}

TEST_F(PakArchiveTest, ZeroLengthFileIsAnEmptyArchiveAndIsNotWritten) {
    const QString file = path("empty.skn");
    test::writeFile(file, {});
    // The modification time is taken before opening, so any write during open or close would
    // change it.
    const QDateTime modified = QFileInfo(file).lastModified();
    ASSERT_TRUE(m_archive.open(file));
    EXPECT_TRUE(m_archive.isOpen());
    EXPECT_EQ(m_archive.entryCount(), 0);
    EXPECT_FALSE(m_archive.exists(u"about.txt"));
    m_archive.close();
    // Size and time unchanged show that neither open nor close wrote to the empty file.
    EXPECT_EQ(QFileInfo(file).size(), 0);
    EXPECT_EQ(QFileInfo(file).lastModified(), modified);
}

TEST_F(PakArchiveTest, OpensAFileInAFolderNobodyMayWrite) {
    const QString file = path("ro/skin.skn");
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("ro"));
    test::writeFile(file, buildPak({{"about.txt", kAboutText}}));
    test::writeFile(path("ro/empty.skn"), {});
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path("ro/empty.skn")).constData(), 0444), 0);
    // The folder itself is made unwritable too, so open cannot create anything beside the file;
    // the end of the test gives back write access so the temporary folder can be removed.
    ASSERT_EQ(::chmod(QFile::encodeName(path("ro")).constData(), 0555), 0);
    EXPECT_TRUE(m_archive.open(file)) << m_archive.errorString().toStdString();
    EXPECT_EQ(m_archive.getEntry(u"about.txt"), kAboutText);
    // An empty file in an unwritable folder still opens as an empty archive.
    EXPECT_TRUE(m_archive.open(path("ro/empty.skn")));
    EXPECT_EQ(m_archive.entryCount(), 0);
    ::chmod(QFile::encodeName(path("ro")).constData(), 0755);
}

TEST_F(PakArchiveTest, RefusesWhatIsNoReadableFile) {
    EXPECT_FALSE(m_archive.open(path("missing.skn")));
    EXPECT_TRUE(m_archive.errorString().contains("missing.skn"));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.skn"));
    EXPECT_FALSE(m_archive.open(path("folder.skn")));
    EXPECT_TRUE(m_archive.errorString().contains("not a regular file"));
    // A pipe would block an open for reading until some writer came.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.skn")).constData(), 0600), 0);
    // Reaching this check at all shows that open turned the pipe away without waiting on it.
    EXPECT_FALSE(m_archive.open(path("pipe.skn")));
}

TEST_F(PakArchiveTest, RefusesATruncatedHeaderOrDirectory) {
    const QByteArray good = buildPak({{"about.txt", kAboutText}, {"mini.jpg", kJpegBytes}});
    for (const qsizetype length :
         {qsizetype{4}, qsizetype{11}, good.size() - 1, good.size() - 128}) {
        EXPECT_FALSE(openBytes(good.left(length))) << length;
        EXPECT_EQ(m_archive.entryCount(), 0) << length;
        EXPECT_FALSE(m_archive.errorString().isEmpty()) << length;
    }
}

TEST_F(PakArchiveTest, RefusesHostileDirectoryNumbersWithoutAllocatingThem) {
    const QByteArray good = buildPak({{"about.txt", kAboutText}});
    // With the AddressSanitizer cap above, any case that makes the reader allocate what the
    // numbers claim ends the run.
    const int32_t kMax = std::numeric_limits<int32_t>::max();
    const struct {
        int32_t dirOffset;
        int32_t dirSize;
        const char* what;
    } cases[] = {
        {12, kMax, "2 GiB directory"},
        {12, 128 * 1000, "more records than the file holds"},
        {-1, 128, "negative offset"},
        {std::numeric_limits<int32_t>::min(), 128, "most negative offset"},
        {kMax, 128, "offset far past the end"},
        {kMax - 10, 128, "offset plus size overflows 32 bits"},
    };
    // Examples: 128 * 1000 bytes name 1000 records in a file of one; kMax - 10 plus 128 no longer
    // fits in an int32.
    for (const auto& c : cases) {
        QByteArray bytes = good;
        setInt32(bytes, test::kDirOffsetAt, c.dirOffset);
        setInt32(bytes, test::kDirSizeAt, c.dirSize);
        EXPECT_FALSE(openBytes(bytes)) << c.what;
        EXPECT_FALSE(m_archive.errorString().isEmpty()) << c.what;
        EXPECT_EQ(m_archive.entryCount(), 0) << c.what;
    }
}

// A negative directory size gives zero records instead of a refusal, down to the most negative
// value.
TEST_F(PakArchiveTest, NegativeDirectorySizeMeansNoEntries) {
    const QByteArray good = buildPak({{"about.txt", kAboutText}});
    for (const int32_t size : {-1, -128, -200, std::numeric_limits<int32_t>::min()}) {
        QByteArray bytes = good;
        setInt32(bytes, test::kDirSizeAt, size);
        EXPECT_TRUE(openBytes(bytes)) << size << ": " << m_archive.errorString().toStdString();
        EXPECT_TRUE(m_archive.isOpen()) << size;
        EXPECT_EQ(m_archive.entryCount(), 0) << size;
        EXPECT_FALSE(m_archive.exists(u"about.txt")) << size;
    }
}

TEST_F(PakArchiveTest, EmptyArchiveIgnoresItsDirectoryOffset) {
    QByteArray bytes = buildPak({});
    // An archive with no entries is just the 12-byte header.
    ASSERT_EQ(bytes.size(), 12);
    // With a directory size of 0 the offset is never used, so even -5 is accepted.
    setInt32(bytes, test::kDirOffsetAt, -5);
    EXPECT_TRUE(openBytes(bytes));
    EXPECT_EQ(m_archive.entryCount(), 0);
}

TEST_F(PakArchiveTest, RefusesHostileEntryNumbersWithoutAllocatingThem) {
    // Only record 0 is damaged in each case; "about.txt" serves to show that the other entries
    // still read.
    const QByteArray good = buildPak({{"a.jpg", kJpegBytes}, {"about.txt", kAboutText}});
    const int32_t kMax = std::numeric_limits<int32_t>::max();
    const struct {
        int32_t offset;
        int32_t size;
        const char* what;
    } cases[] = {
        {12, kMax, "2 GiB entry in a small file"},
        {12, -1, "negative size"},
        {12, std::numeric_limits<int32_t>::min(), "most negative size"},
        {-12, 4, "negative offset"},
        {kMax, 1, "offset past the end"},
        {kMax, kMax, "offset plus size overflows 32 bits"},
        {static_cast<int32_t>(good.size()) - 2, 3, "one byte past the end"},
    };
    for (const auto& c : cases) {
        QByteArray bytes = good;
        setInt32(bytes, test::entryOffsetAt(bytes, 0), c.offset);
        setInt32(bytes, test::entrySizeAt(bytes, 0), c.size);
        // Open succeeds: entry offsets and sizes are checked only when that entry is read.
        ASSERT_TRUE(openBytes(bytes)) << c.what;
        // The entry is there, but its bytes are not: present and broken.
        EXPECT_TRUE(m_archive.exists(u"a.jpg")) << c.what;
        EXPECT_EQ(m_archive.readEntry(0), std::nullopt) << c.what;
        // The error names the entry that failed.
        EXPECT_TRUE(m_archive.errorString().contains("a.jpg")) << c.what;
        EXPECT_EQ(m_archive.getEntry(u"a.jpg"), std::nullopt) << c.what;
        // A broken entry spoils no other one.
        EXPECT_EQ(m_archive.getEntry(u"about.txt"), kAboutText) << c.what;
    }
}

TEST_F(PakArchiveTest, EntryThatEndsExactlyAtTheEndOfTheFileIsRead) {
    QByteArray bytes = buildPak({{"a", "A"}});
    // Record 0 is the last thing in the file, so its size field fills the last 4 bytes; pointing
    // the entry there reads back 04 00 00 00, the size field itself.
    setInt32(bytes, test::entryOffsetAt(bytes, 0), static_cast<int32_t>(bytes.size()) - 4);
    setInt32(bytes, test::entrySizeAt(bytes, 0), 4);
    ASSERT_TRUE(openBytes(bytes));
    // bytes.right(4) is taken after both fields are patched, so it holds the size just written.
    EXPECT_EQ(m_archive.readEntry(0), bytes.right(4));
}

TEST_F(PakArchiveTest, EntryOfSizeZeroReadsAsEmptyBytes) {
    // A zero-size entry must read as present but empty, not as missing or broken.
    ASSERT_TRUE(openBytes(buildPak({{"empty.txt", {}}, {"b", "B"}})));
    const std::optional<QByteArray> data = m_archive.getEntry(u"empty.txt");
    ASSERT_TRUE(data.has_value()) << m_archive.errorString().toStdString();
    EXPECT_TRUE(data->isEmpty());
}

TEST_F(PakArchiveTest, EntryCutShortAfterOpeningIsReportedNotPadded) {
    const QByteArray bytes = buildPak({{"a.jpg", kJpegBytes}, {"b.jpg", kJpegBytes}});
    ASSERT_TRUE(openBytes(bytes));
    // Another program cuts the file while we hold it open.
    ASSERT_TRUE(QFile::resize(path("test.skn"), 12 + kJpegBytes.size() + 3));
    EXPECT_EQ(m_archive.readEntry(0), kJpegBytes);
    EXPECT_EQ(m_archive.readEntry(1), std::nullopt);
    // A read that runs short is reported as an error instead of coming back with fewer bytes or
    // filled with zeros.
    EXPECT_TRUE(m_archive.errorString().contains("past the end"));
}

TEST_F(PakArchiveTest, AnswersNothingForAnIndexOutsideTheDirectory) {
    ASSERT_TRUE(openBytes(buildPak({{"a", "A"}})));
    EXPECT_EQ(m_archive.readEntry(-1), std::nullopt);
    EXPECT_EQ(m_archive.readEntry(1), std::nullopt);
    // An index outside the directory also sets an error, in both directions.
    EXPECT_FALSE(m_archive.errorString().isEmpty());
    EXPECT_EQ(m_archive.getEntry(u"b"), std::nullopt);
    EXPECT_TRUE(m_archive.errorString().contains("no entry"));
}

TEST_F(PakArchiveTest, FailedOpenForgetsTheArchiveOpenedBefore) {
    ASSERT_TRUE(openBytes(buildPak({{"about.txt", kAboutText}})));
    EXPECT_FALSE(m_archive.open(path("missing.skn")));
    // A failed open leaves no trace of the archive that was open before it.
    EXPECT_FALSE(m_archive.isOpen());
    EXPECT_FALSE(m_archive.exists(u"about.txt"));
    EXPECT_EQ(m_archive.readEntry(0), std::nullopt);
}

TEST_F(PakArchiveTest, ReadsTheSameFromMemoryAsFromAFile) {
    const QByteArray bytes = buildPak({{"about.txt", kAboutText}});
    ASSERT_TRUE(m_archive.openData(bytes));
    EXPECT_EQ(m_archive.getEntry(u"ABOUT.TXT"), kAboutText);
    // about.txt holds 25 bytes, so its directory starts at 37; the first 20 bytes end before it
    // and are refused.
    EXPECT_FALSE(m_archive.openData(bytes.left(20)));
}

TEST_F(PakArchiveTest, WriterSavesAtomicallyAndReportsAFolderItCannotWrite) {
    PakWriter writer;
    ASSERT_TRUE(writer.addEntry(u"about.txt", kAboutText));
    ASSERT_TRUE(writer.save(path("new.skn"))) << writer.errorString().toStdString();
    ASSERT_TRUE(m_archive.open(path("new.skn")));
    EXPECT_EQ(m_archive.getEntry(u"about.txt"), kAboutText);
    EXPECT_FALSE(writer.save(path("no/such/folder/new.skn")));
    EXPECT_TRUE(writer.errorString().contains("new.skn"));
    // The only file left in the folder is the saved archive: no temporary file from the save, and
    // nothing from the save that failed.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"new.skn"});
}

}  // namespace
}  // namespace tavora
