#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

#include "look/pak_archive.h"
#include "look/rgb_image.h"

// What skin and piece-set archives share when they are listed: the
// "about.txt" entry that describes them and an optional preview picture.
namespace tavora {

inline constexpr auto kAboutEntry = "about.txt";

// The lines of the archive's "about.txt" (see aboutTextLines). No value, with
// the reason in `error`, when the entry is missing, cannot be read or holds no
// line at all.
std::optional<QStringList> readAboutLines(PakArchive& archive, QString& error);

// The preview picture under `entry`: a null picture when the archive has no
// such entry, no value (with the reason in `error`) when the entry is there
// but is no sound JPEG.
std::optional<RgbImage> readPreview(PakArchive& archive, QStringView entry, QString& error);

// The rows of a listing of archives, built-in row first, and the names of the
// files that turned out damaged (left out of the rows), both in folder order.
template <typename Info>
struct ArchiveListing {
    std::vector<Info> rows;
    QStringList damagedFiles;
};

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
