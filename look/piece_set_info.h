#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "look/archive_info.h"
#include "model/appearance_state.h"
#include "pictures/pak_archive.h"
#include "pictures/rgb_image.h"

// Piece sets: the built-in set "Klasyk" and the piece-set archives (*.puz) of
// the program folder's "Puzzles/". A set is one tile strip: tile n (1..10) is
// the 32 x 32 square at x = (n - 1) * 32, y = 0.
namespace tavora {

inline constexpr auto kPieceSetsFolder = "Puzzles/";
inline constexpr auto kPieceSetFileMask = "*.puz";

// The entry of a set's preview: "File" without its extension (the last "."
// and what follows) with "m.jpg" appended, so "tiles.jpg" gives "tilesm.jpg",
// "tiles" gives "tilesm.jpg" and an empty "File" gives "m.jpg".
QString pieceSetPreviewEntry(const QString& file);

// The row of the built-in set "Klasyk", with its preview JPEG
// (previewScale preview pixels a layout pixel).
PieceSetInfo builtinPieceSetInfo(QByteArray preview, int previewScale = 1);

// Reads the row of the piece-set archive at `path`. No value, with the reason
// in `error`, when the archive cannot be opened or is no archive, lacks
// "about.txt", its "about.txt" has no line, or the preview is present but no
// sound JPEG. No key is required, and the tile strip is not looked at here.
std::optional<PieceSetInfo> readPieceSetInfo(const QString& path, QString& error);

// Lists the piece sets: the built-in row first (the JPEG builtinPreview, of
// builtinPreviewScale pixels a layout pixel), then every *.puz of `folder`
// (with a trailing '/') in listing order. Damaged archives are left out and
// named in damagedFiles.
ArchiveListing<PieceSetInfo> listPieceSets(const QString& folder, QByteArray builtinPreview,
                                           int builtinPreviewScale = 1);

// The first row whose name equals `name` exactly (letter case matters), or -1.
int findPieceSet(const std::vector<PieceSetInfo>& sets, const QString& name);

// The tile strip of a set, read from its archive.
struct TileStrip {
    enum class Status {
        Read,     // tiles holds the strip
        Missing,  // the archive has no such entry: the pieces keep their tiles
        Faulty,   // the entry cannot be read, is no sound JPEG or is smaller than 320 x 32
    };
    Status status = Status::Missing;
    RgbImage tiles;
    QString error;
};

// The part of a tile strip that holds the ten tiles.
inline constexpr int kTileStripWidth = 320;
inline constexpr int kTileStripHeight = 32;

// Reads the entry `file` of the archive as a tile strip. A strip must hold
// all ten tiles; of a larger one only the top-left 320 x 32 is kept.
TileStrip readTileStrip(PakArchive& archive, const QString& file);

}  // namespace tavora
