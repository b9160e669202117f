/*
 * Maps each skin slot to its built-in resource name, archive entry name and picture kind, builds
 * the built-in skin as pictures that are decoded on first use, and rescales piece tile strips one
 * tile at a time. Appearance holds the current skin pictures, frame colour and tile strip at a
 * scale fixed when it is made. setSkin and setPieceTiles replace these and then emit a signal so
 * that windows read them again. setPieceTiles brings every strip to the Appearance's scale before
 * storing it, so pieceTiles stays at one scale.
 */
#include "look/appearance.h"

#include <algorithm>

#include "data/board.h"
#include "data/settings.h"
#include "look/builtin_resources.h"
#include "model/play_constants.h"

namespace tavora {
namespace {

struct BuiltinSlot {
    const char* polish;
    const char* english;  // nullptr: the same picture in both languages
    bool bitmap;
};

// Rows are in SkinSlot order and there are kSkinSlotCount of them, so casting a slot to size_t
// gives its row.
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
    // The Polish name serves both when the language is Polish and when the slot has no English
    // variant. For example, Settings in English gives "oknoustawieniaang", and MenuGame gives
    // "menugra" in either language.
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
            // Only the colour bits are tested, so a white pixel turns transparent whatever alpha
            // it had.
            if ((line[x] & 0x00FFFFFFu) == 0x00FFFFFFu) {
                line[x] = qRgba(255, 255, 255, 0);
            }
        }
    }
    return result;
}

SkinPictures builtinSkinPictures(const QString& languageCode, int scale) {
    SkinPictures skin;
    for (int i = 0; i < kSkinSlotCount; ++i) {
        const auto slot = static_cast<SkinSlot>(i);
        const QString name = slotName(slot, languageCode);
        if (isBitmapSlot(slot)) {
            // The lambdas capture the name and scale by value, so no decoding happens here; each
            // picture is read only when its SkinPicture is first asked for.
            skin[slot] = SkinPicture::deferred(
                [name, scale] { return withWhiteTransparent(builtinBitmap(name, scale)); });
        } else {
            skin[slot] =
                SkinPicture::deferred([name, scale] { return builtinPicture(name, scale); });
        }
    }
    return skin;
}

RgbImage tilesAtScale(const RgbImage& tiles, int tilesScale, int scale) {
    if (tilesScale == scale || tiles.isNull()) {
        return tiles;
    }
    // These are the tile side lengths in the source and target strips. With tilesScale 1 and scale
    // 2, each tile of kCellPixels pixels becomes a square of 2 * kCellPixels.
    const int from = kCellPixels * tilesScale;
    const int to = kCellPixels * scale;
    // A view of the strip's pixels; each tile is copied out before scaling.
    const QImage strip(tiles.bits(), tiles.width(), tiles.height(), tiles.bytesPerLine(),
                       QImage::Format_RGB888);
    RgbImage scaled(kPieceCount * to, to);
    // A strip narrower than kPieceCount tiles stops the copying at the first tile that would start
    // past its right edge.
    for (int n = 0; n < kPieceCount && n * from < tiles.width(); ++n) {
        // Cutting each tile out before scaling keeps the smoothing filter from mixing colour
        // across tile borders. A strip shorter than a tile has its rows stretched to a full
        // square.
        const QImage tile = strip.copy(n * from, 0, from, std::min(from, tiles.height()))
                                .scaled(to, to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB888);
        for (int y = 0; y < to; ++y) {
            const uchar* line = tile.constScanLine(y);
            for (int x = 0; x < to; ++x) {
                scaled.setPixel(n * to + x, y, Rgb{line[3 * x], line[3 * x + 1], line[3 * x + 2]});
            }
        }
    }
    return scaled;
}

// The built-in tile strip is taken at the same scale as the Appearance, so it needs no rescaling.
Appearance::Appearance(const QString& languageCode, int scale)
    : m_scale(scale),
      m_pictures(builtinSkinPictures(languageCode, scale)),
      m_pieceTiles(builtinJpeg(QStringLiteral("but35"), scale)) {}

void Appearance::setSkin(SkinPictures pictures, QColor frameColour) {
    m_pictures = std::move(pictures);
    m_frameColour = frameColour;
    // The signal comes after both fields are stored, so windows that respond to it read the new
    // skin and colour together.
    emit skinChanged();
}

void Appearance::setPieceTiles(RgbImage tiles, int tilesScale) {
    // The strip is converted here, so callers may pass tiles at any density as long as they give
    // tilesScale.
    m_pieceTiles = tilesAtScale(tiles, tilesScale, m_scale);
    emit pieceTilesChanged();
}

}  // namespace tavora
