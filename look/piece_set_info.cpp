/*
 * Reads piece-set archives. Each row comes from the archive's about.txt plus a preview JPEG, and
 * listPieceSets puts the built-in row first, then passes readPieceSetInfo to listArchives.
 * readTileStrip is separate and is called on an opened archive when a set's tiles are needed.
 */
#include "look/piece_set_info.h"

#include <QFileInfo>

#include "data/about_text.h"
#include "data/settings.h"
#include "model/piece_rules.h"
#include "pictures/pak_loading.h"

namespace tavora {

QString pieceSetPreviewEntry(const QString& file) {
    // Only the last dot counts: "set.v2.jpg" gives "set.v2m.jpg".
    const qsizetype dot = file.lastIndexOf(u'.');
    return (dot < 0 ? file : file.left(dot)) + QStringLiteral("m.jpg");
}

PieceSetInfo builtinPieceSetInfo(QByteArray preview, int previewScale) {
    PieceSetInfo info;
    info.name = QString::fromLatin1(kDefaultPieceSet);
    info.author = QStringLiteral("A. Norbel");
    info.date = QStringLiteral("20.07.2010 r.");
    info.preview = std::move(preview);
    info.previewScale = previewScale;
    return info;
}

std::optional<PieceSetInfo> readPieceSetInfo(const QString& path, QString& error) {
    PakArchive archive;
    // A file that is no readable archive has no entries and fails below.
    archive.open(path);
    const std::optional<QStringList> lines = readAboutLines(archive, error);
    if (!lines) {
        return std::nullopt;
    }
    PieceSetInfo info;
    // No key is checked here. Even a missing "File" still leads to a preview lookup, under
    // "m.jpg".
    info.name = aboutValue(*lines, u"Name");
    info.file = aboutValue(*lines, u"File");
    info.fileName = QFileInfo(path).fileName();
    info.author = aboutValue(*lines, u"Autor");
    info.date = aboutValue(*lines, u"Data");
    std::optional<QByteArray> preview =
        readPreview(archive, pieceSetPreviewEntry(info.file), error);
    // A nullopt from readPreview drops the whole row, and its reason is already in `error`.
    if (!preview) {
        return std::nullopt;
    }
    info.preview = std::move(*preview);
    return info;
}

ArchiveListing<PieceSetInfo> listPieceSets(const QString& folder, QByteArray builtinPreview,
                                           int builtinPreviewScale) {
    return listArchives(folder, QString::fromLatin1(kPieceSetFileMask),
                        builtinPieceSetInfo(std::move(builtinPreview), builtinPreviewScale),
                        readPieceSetInfo);
}

int findPieceSet(const std::vector<PieceSetInfo>& sets, const QString& name) {
    return findByName(sets, name);
}

TileStrip readTileStrip(PakArchive& archive, const QString& file) {
    TileStrip strip;
    std::optional<JpegResult> decoded = readPakJpeg(archive, file);
    // No value means the archive has no such entry. Missing tells the caller to leave the pieces'
    // tiles as they are.
    if (!decoded) {
        strip.status = TileStrip::Status::Missing;
        return strip;
    }
    // The entry exists but cannot be read or decoded. The decoder's own message becomes the error.
    if (!decoded->ok()) {
        strip.status = TileStrip::Status::Faulty;
        strip.error = decoded->error;
        return strip;
    }
    // Too small to hold ten 32 x 32 tiles. For example, a 320 x 31 strip fails with "... is 320 x
    // 31, smaller than 320 x 32".
    if (!isCompleteTileStrip(decoded->image)) {
        strip.status = TileStrip::Status::Faulty;
        strip.error = QStringLiteral("%1: tile strip \"%2\" is %3 x %4, smaller than 320 x 32")
                          .arg(archive.fileName(), file)
                          .arg(decoded->image.width())
                          .arg(decoded->image.height());
        return strip;
    }
    strip.status = TileStrip::Status::Read;
    // The decoded image is moved in and cut, so a 640 x 64 strip keeps only x 0..319, y 0..31.
    strip.tiles = topLeftPart(std::move(decoded->image), kTileStripWidth, kTileStripHeight);
    return strip;
}

}  // namespace tavora
