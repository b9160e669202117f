#pragma once

#include <QString>
#include <optional>

#include "look/appearance.h"
#include "pictures/pak_archive.h"

namespace tavora {

// Which slots a skin load fills: all of them, or only those whose pictures
// carry words (after a language switch).
enum class SkinSlots { All, LanguageOnly };

// The skin an archive gives, laid over `current`: every slot of the load
// whose entry the archive holds gets the archive's picture (the
// language-dependent slots in the language of `languageCode`, the scroll-bar
// bitmaps with white transparent, each cut to at most 1024 x 1024 as no
// window shows more); a slot whose entry the archive lacks keeps its picture
// from `current`. Every picture is checked now; the JPEG pictures are decoded
// when they are first shown. No value, with the reason in `error`, as soon
// as one entry cannot be read or is no sound picture: a skin is used whole or
// not at all.
std::optional<SkinPictures> readSkinArchive(PakArchive& archive, SkinPictures current,
                                            SkinSlots which, const QString& languageCode,
                                            QString& error);

}  // namespace tavora
