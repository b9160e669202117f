#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "data/skin_colour.h"
#include "look/archive_info.h"
#include "model/appearance_state.h"
#include "pictures/rgb_image.h"

// Skins: the built-in skin "Black" and the skin archives (*.skn) of the
// program folder's "Skins/", each described by its "about.txt".
namespace tavora {

inline constexpr auto kSkinsFolder = "Skins/";
inline constexpr auto kSkinFileMask = "*.skn";
inline constexpr auto kSkinPreviewEntry = "mini.jpg";

// The row of the built-in skin "Black", with its preview JPEG
// (previewScale preview pixels a layout pixel).
SkinInfo builtinSkinInfo(QByteArray preview, int previewScale = 1);

// Reads the row of the skin archive at `path`. No value, with the reason in
// `error`, when the archive is damaged: it cannot be opened or is no archive,
// lacks "about.txt", its "about.txt" has no line, "Kolor" is missing or no
// colour, or "mini.jpg" is present but no sound JPEG. The other keys may be
// missing and then read as empty texts.
std::optional<SkinInfo> readSkinInfo(const QString& path, QString& error);

// Lists the skins: the built-in row first (the JPEG builtinPreview, of
// builtinPreviewScale pixels a layout pixel), then every *.skn of `folder`
// (with a trailing '/') in listing order. Damaged archives are left out and
// named in damagedFiles.
ArchiveListing<SkinInfo> listSkins(const QString& folder, QByteArray builtinPreview,
                                   int builtinPreviewScale = 1);

// The first row whose name equals `name` exactly (letter case matters), or -1:
// of two skins of the same name the first is always found.
int findSkin(const std::vector<SkinInfo>& skins, const QString& name);

}  // namespace tavora
