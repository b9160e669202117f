// The PAK reader on any bytes, held in memory and as a file: open it, list
// it, look every name up and read every entry, then list it as a skin and as
// a piece set would be (about.txt, the preview, the tile strip). Both ways of
// opening see the same archive, every entry read is the bytes its record
// names, and the entries read pack into an archive that reads the same.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "look/archive_info.h"
#include "look/piece_set_info.h"
#include "look/skin_info.h"
#include "pictures/pak_archive.h"
#include "pictures/pak_loading.h"
#include "pictures/pak_writer.h"
#include "tests/fuzz/file_input.h"
#include "tests/fuzz/fuzz_check.h"

using namespace tavora;
using namespace tavora::fuzz;

namespace {

struct ReadEntry {
    QString name;
    QByteArray data;
};

// Every entry that reads, checked against the bytes of the archive.
std::vector<ReadEntry> readAll(PakArchive& archive, PakArchive& fromFile, const QByteArray& bytes) {
    std::vector<ReadEntry> read;
    for (int i = 0; i < archive.entryCount(); ++i) {
        const PakEntry& entry = archive.entries()[static_cast<size_t>(i)];
        const PakEntry& same = fromFile.entries()[static_cast<size_t>(i)];
        FUZZ_CHECK(entry.rawName == same.rawName && entry.name == same.name);
        FUZZ_CHECK(entry.offset == same.offset && entry.size == same.size);
        FUZZ_CHECK(entry.rawName.size() <= 120 && !entry.rawName.contains('\0'));
        // Every listed name is found, at its own record or an earlier duplicate.
        const int found = archive.indexOf(entry.name);
        FUZZ_CHECK(found >= 0 && found <= i);
        const std::optional<QByteArray> data = archive.readEntry(i);
        FUZZ_CHECK(data.has_value() == archive.checkEntry(i));
        FUZZ_CHECK(data == fromFile.readEntry(i));
        if (data) {
            FUZZ_CHECK(data->size() == entry.size);
            FUZZ_CHECK(*data == bytes.mid(entry.offset, entry.size));
            read.push_back({entry.name, *data});
        }
    }
    FUZZ_CHECK(!archive.readEntry(archive.entryCount()));
    FUZZ_CHECK(!archive.readEntry(-1));
    return read;
}

void checkPackedAgain(const std::vector<ReadEntry>& entries) {
    PakWriter writer;
    std::vector<const ReadEntry*> packed;
    for (const ReadEntry& entry : entries) {
        if (writer.addEntry(entry.name, entry.data)) {
            packed.push_back(&entry);
        }
    }
    const std::optional<QByteArray> bytes = writer.toBytes();
    FUZZ_CHECK(bytes.has_value());
    PakArchive again;
    FUZZ_CHECK(again.openData(*bytes));
    FUZZ_CHECK(again.entryCount() == static_cast<int>(packed.size()));
    for (size_t i = 0; i < packed.size(); ++i) {
        FUZZ_CHECK(again.entries()[i].name == packed[i]->name);
        FUZZ_CHECK(again.readEntry(static_cast<int>(i)) == packed[i]->data);
    }
}

// A preview the listing found sound decodes when the settings window draws
// it, cut to what the window shows.
void checkPreview(const QByteArray& jpeg) {
    const RgbImage preview = decodePreview(jpeg);
    FUZZ_CHECK(preview.isNull() == jpeg.isEmpty());
    FUZZ_CHECK(preview.width() <= kMaxPreviewWidth);
    FUZZ_CHECK(preview.height() <= kMaxPreviewHeight);
}

// Listing the archive as a skin and as a piece set, and applying the set.
void listAsAppearance(const QString& path, PakArchive& archive) {
    QString error;
    if (const std::optional<SkinInfo> skin = readSkinInfo(path, error)) {
        checkPreview(skin->preview);
    } else {
        FUZZ_CHECK(!error.isEmpty());
    }
    error.clear();
    if (const std::optional<PieceSetInfo> set = readPieceSetInfo(path, error)) {
        checkPreview(set->preview);
        const TileStrip strip = readTileStrip(archive, set->file);
        if (strip.status == TileStrip::Status::Read) {
            FUZZ_CHECK(strip.tiles.width() == kTileStripWidth);
            FUZZ_CHECK(strip.tiles.height() == kTileStripHeight);
        } else {
            FUZZ_CHECK(strip.tiles.isNull());
            FUZZ_CHECK((strip.status == TileStrip::Status::Missing) == strip.error.isEmpty());
        }
    } else {
        FUZZ_CHECK(!error.isEmpty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = fuzzInputFile(bytes, "archive.skn");
    PakArchive archive;
    PakArchive fromFile;
    const bool opened = archive.openData(bytes);
    FUZZ_CHECK(fromFile.open(path) == opened);
    FUZZ_CHECK(opened == archive.isOpen());
    if (!opened) {
        FUZZ_CHECK(!archive.errorString().isEmpty() && archive.entryCount() == 0);
        FUZZ_CHECK(archive.indexOf(u"about.txt") < 0 && !archive.readEntry(0));
    } else {
        FUZZ_CHECK(fromFile.entryCount() == archive.entryCount());
        checkPackedAgain(readAll(archive, fromFile, bytes));
    }
    listAsAppearance(path, fromFile);
    return 0;
}
