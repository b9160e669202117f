#include "look/appearance.h"

#include "data/settings.h"
#include "look/builtin_resources.h"

namespace tavora {
namespace {

struct BuiltinSlot {
    const char* polish;
    const char* english;  // nullptr: the same picture in both languages
    bool bitmap;
};

const BuiltinSlot kBuiltinSlots[kSkinSlotCount] = {
    {"oknoglowne", nullptr, false},
    {"oknorozgrywki", nullptr, false},
    {"menugame", nullptr, false},
    {"aboutgame", nullptr, false},
    {"kontynuacjapl", "kontynuacjaang", false},
    {"aboutpl", "aboutang", false},
    {"oknogratulacjepl", "oknogratulacjeang", false},
    {"menugra", nullptr, false},
    {"menupomoc", nullptr, false},
    {"nowygraczpl", "nowygraczang", false},
    {"oknostatystykapl", "oknostatystykaang", false},
    {"oknoUstawieniapl", "oknoustawieniaang", false},
    {"butleft", nullptr, false},
    {"butright", nullptr, false},
    {"bmpslider", nullptr, true},
    {"bmpdown", nullptr, true},
    {"bmptop", nullptr, true},
    {"oknorekordypl", "oknorekordyang", false},
};

// The built-in resource of a slot; a skin archive's entry is the same name
// with the file extension.
QString slotName(SkinSlot slot, const QString& languageCode) {
    const BuiltinSlot& entry = kBuiltinSlots[static_cast<size_t>(slot)];
    return QString::fromLatin1(isPolish(languageCode) || entry.english == nullptr ? entry.polish
                                                                                  : entry.english);
}

}  // namespace

bool isLanguageSlot(SkinSlot slot) {
    return kBuiltinSlots[static_cast<size_t>(slot)].english != nullptr;
}

bool isBitmapSlot(SkinSlot slot) {
    return kBuiltinSlots[static_cast<size_t>(slot)].bitmap;
}

QString skinEntryName(SkinSlot slot, const QString& languageCode) {
    return slotName(slot, languageCode) + QLatin1String(isBitmapSlot(slot) ? ".bmp" : ".jpg");
}

QImage withWhiteTransparent(const QImage& picture) {
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu) {
                line[x] = qRgba(255, 255, 255, 0);
            }
        }
    }
    return result;
}

SkinPictures builtinSkinPictures(const QString& languageCode) {
    SkinPictures skin;
    for (int i = 0; i < kSkinSlotCount; ++i) {
        const auto slot = static_cast<SkinSlot>(i);
        const QString name = slotName(slot, languageCode);
        if (isBitmapSlot(slot)) {
            skin[slot] =
                SkinPicture::deferred([name] { return withWhiteTransparent(builtinBitmap(name)); });
        } else {
            skin[slot] = SkinPicture::deferred([name] { return builtinPicture(name); });
        }
    }
    return skin;
}

Appearance::Appearance(const QString& languageCode)
    : m_pictures(builtinSkinPictures(languageCode)),
      m_pieceTiles(builtinJpeg(QStringLiteral("but35"))) {}

void Appearance::setSkin(SkinPictures pictures, QColor frameColour) {
    m_pictures = std::move(pictures);
    m_frameColour = frameColour;
    emit skinChanged();
}

void Appearance::setPieceTiles(RgbImage tiles) {
    m_pieceTiles = std::move(tiles);
    emit pieceTilesChanged();
}

}  // namespace tavora
