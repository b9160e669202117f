#include "look/skin_archive.h"

#include <algorithm>
#include <span>

#include "look/builtin_resources.h"
#include "look/picture_reading.h"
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

// A slot's entry as read from the archive.
struct SlotEntry {
    enum class Status { Missing, Read, Broken };
    Status status = Status::Missing;
    SkinPicture picture;  // when Read
    QString error;        // when Broken
};

SlotEntry broken(QString error) {
    return {SlotEntry::Status::Broken, {}, std::move(error)};
}

// The slot's picture from the archive. A JPEG picture is checked now and
// decoded when it is first shown; a bitmap (small, and read by Qt) is
// decoded now.
SlotEntry readSlot(PakArchive& archive, SkinSlot slot, const QString& entry) {
    if (!isBitmapSlot(slot)) {
        std::optional<CheckedJpeg> jpeg = readCheckedPakJpeg(archive, entry);
        if (!jpeg) {
            return {};
        }
        if (!jpeg->ok()) {
            return broken(jpeg->error);
        }
        return {SlotEntry::Status::Read,
                SkinPicture::deferred([data = std::move(jpeg->data)] {
                    const auto* bytes = reinterpret_cast<const uint8_t*>(data.constData());
                    JpegResult decoded =
                        decodeJpeg(std::span(bytes, static_cast<size_t>(data.size())));
                    return visiblePart(toQImage(std::move(decoded.image)));
                }),
                {}};
    }
    const PakEntryData data = readPakEntry(archive, entry);
    if (data.missing()) {
        return {};
    }
    if (data.broken()) {
        return broken(data.error);
    }
    const QImage bitmap = readPictureAs(data.data, "bmp");
    if (bitmap.isNull()) {
        return broken(QStringLiteral("%1: entry \"%2\" is no sound BMP picture")
                          .arg(archive.fileName(), entry));
    }
    return {SlotEntry::Status::Read, SkinPicture(withWhiteTransparent(visiblePart(bitmap))), {}};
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
        SlotEntry read = readSlot(archive, slot, skinEntryName(slot, languageCode));
        if (read.status == SlotEntry::Status::Broken) {
            error = std::move(read.error);
            return std::nullopt;
        }
        if (read.status == SlotEntry::Status::Read) {
            current[slot] = std::move(read.picture);
        }
    }
    return current;
}

}  // namespace tavora
