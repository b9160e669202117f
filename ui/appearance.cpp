/*
 * Supplies the skin pictures built into the program and holds the current skin, frame colour and
 * piece tiles. builtinSkinPictures fills every skin slot from kBuiltinSlots, choosing per slot
 * between a Polish and an English picture name; Appearance starts from those and the built-in
 * "but35" tiles, and setSkin and setPieceTiles replace them and emit a change signal.
 */
#include "ui/appearance.h"

#include "data/settings.h"
#include "platform/builtin_resources.h"

namespace tavora {
namespace {

struct BuiltinSlot {
    const char* polish;
    const char* english;  // nullptr: the same picture in both languages
    bool bitmap;
};

// Indexed by SkinSlot's numeric value, so the entries must stay in the enum's order.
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
};

}  // namespace

// A slot depends on the language exactly when it names a separate English picture.
bool isLanguageSlot(SkinSlot slot) {
    return kBuiltinSlots[static_cast<size_t>(slot)].english != nullptr;
}

SkinPictures builtinSkinPictures(const QString& languageCode) {
    SkinPictures skin;
    const bool polish = isPolish(languageCode);
    for (int i = 0; i < kSkinSlotCount; ++i) {
        const BuiltinSlot& slot = kBuiltinSlots[i];
        const QString name =
            QString::fromLatin1(polish || slot.english == nullptr ? slot.polish : slot.english);
        skin.pictures[static_cast<size_t>(i)] =
            slot.bitmap ? builtinBitmap(name) : toQImage(builtinJpeg(name));
    }
    return skin;
}

Appearance::Appearance(const QString& languageCode)
    : m_pictures(builtinSkinPictures(languageCode)),
      m_pieceTiles(builtinJpeg(QStringLiteral("but35"))) {}

// One skinChanged covers both the pictures and the frame colour.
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
