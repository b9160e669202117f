#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/folder_listing.h"
#include "pictures/pak_archive.h"
#include "pictures/rgb_image.h"

// What skin and piece-set archives share when they are listed: the
// "about.txt" entry that describes them and an optional preview picture.
namespace tavora {

inline constexpr auto kAboutEntry = "about.txt";

// An "about.txt" holds a few short lines; a larger one is taken for damage
// rather than read into memory.
inline constexpr int64_t kMaxAboutSize = 1024 * 1024;

// Nothing of a preview beyond this is ever seen: the settings window draws
// the skins on a strip 1200 pixels wide and the piece sets on a list 400
// pixels high. Previews are drawn for the whole run, so they are cut to it.
inline constexpr int kMaxPreviewWidth = 1200;
inline constexpr int kMaxPreviewHeight = 400;

// The lines of the archive's "about.txt" (see aboutTextLines). No value, with
// the reason in `error`, when the entry is missing, cannot be read, is larger
// than kMaxAboutSize or holds no line at all.
std::optional<QStringList> readAboutLines(PakArchive& archive, QString& error);

// The preview picture under `entry`, as stored: empty data when the archive
// has no such entry, no value (with the reason in `error`) when the entry is
// there but is no sound JPEG. It is checked to decode, not decoded: that
// waits until it is drawn (decodePreview).
std::optional<QByteArray> readPreview(PakArchive& archive, QStringView entry, QString& error);

// The preview as drawn: a larger picture is cut to kMaxPreviewWidth x
// kMaxPreviewHeight from its top-left corner. A null picture for empty data,
// or for data that does not decode.
RgbImage decodePreview(const QByteArray& jpeg);

// The top-left part of a picture, at most maxWidth x maxHeight: what is
// drawn unscaled into a smaller place, without the rest.
RgbImage topLeftPart(RgbImage picture, int maxWidth, int maxHeight);

// The rows of a listing of archives, built-in row first, and the names of the
// files that turned out damaged (left out of the rows), both in folder order.
template <typename Info>
struct ArchiveListing {
    std::vector<Info> rows;
    QStringList damagedFiles;
};

// Lists a kind of archive: the built-in row first, then every file of
// `folder` (with a trailing '/') matching `mask`, in listing order, as
// readInfo reads it (no value, with the reason in its error, for a damaged
// archive, which is left out and named in damagedFiles). Skins and piece
// sets are listed by it alike.
template <typename Info, typename ReadInfo>
ArchiveListing<Info> listArchives(const QString& folder, const QString& mask, Info builtin,
                                  ReadInfo readInfo) {
    ArchiveListing<Info> listing;
    listing.rows.push_back(std::move(builtin));
    for (const QString& file : listFiles(folder, mask)) {
        QString error;
        if (std::optional<Info> info = readInfo(folder + file, error)) {
            listing.rows.push_back(std::move(*info));
        } else {
            listing.damagedFiles << file;
        }
    }
    return listing;
}

// The first row whose name equals `name` exactly (letter case matters), or -1.
template <typename Info>
int findByName(const std::vector<Info>& rows, const QString& name) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace tavora
