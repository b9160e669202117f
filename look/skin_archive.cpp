#include "look/skin_archive.h"

#include <algorithm>

#include "look/builtin_resources.h"
#include "pictures/pak_loading.h"

namespace tavora {
namespace {

// Every slot's picture is drawn unscaled from its control's top-left corner,
// and no control is larger than the main window's 900 x 750 background; a
// larger picture is cut, so a skin cannot make us keep pictures of any size.
constexpr int kMaxSkinPictureSide = 1024;

QImage visiblePart(QImage picture) {
    if (picture.width() <= kMaxSkinPictureSide && picture.height() <= kMaxSkinPictureSide) {
        return picture;
    }
    return picture.copy(0, 0, std::min(picture.width(), kMaxSkinPictureSide),
                        std::min(picture.height(), kMaxSkinPictureSide));
}

// The slot's picture from the archive: no value when the entry is missing, a
// null picture (error set) when it is broken.
std::optional<QImage> readSlot(PakArchive& archive, SkinSlot slot, const QString& entry,
                               QString& error) {
    if (!isBitmapSlot(slot)) {
        std::optional<JpegResult> jpeg = readPakJpeg(archive, entry);
        if (jpeg && !jpeg->ok()) {
            error = jpeg->error;
            return QImage();
        }
        if (!jpeg) {
            return std::nullopt;
        }
        return visiblePart(toQImage(std::move(jpeg->image)));
    }
    const PakEntryData data = readPakEntry(archive, entry);
    if (data.missing()) {
        return std::nullopt;
    }
    if (data.broken()) {
        error = data.error;
        return QImage();
    }
    const QImage bitmap = QImage::fromData(data.data, "BMP");
    if (bitmap.isNull()) {
        error = QStringLiteral("%1: entry \"%2\" is no sound BMP picture")
                    .arg(archive.fileName(), entry);
        return QImage();
    }
    return withWhiteTransparent(visiblePart(bitmap));
}

}  // namespace

std::optional<SkinPictures> readSkinArchive(PakArchive& archive, SkinPictures current,
                                            SkinSlots which, const QString& languageCode,
                                            QString& error) {
    for (int i = 0; i < kSkinSlotCount; ++i) {
        const auto slot = static_cast<SkinSlot>(i);
        if (which == SkinSlots::LanguageOnly && !isLanguageSlot(slot)) {
            continue;
        }
        std::optional<QImage> picture =
            readSlot(archive, slot, skinEntryName(slot, languageCode), error);
        if (!picture) {
            continue;
        }
        if (picture->isNull()) {
            return std::nullopt;
        }
        current[slot] = std::move(*picture);
    }
    return current;
}

}  // namespace tavora
