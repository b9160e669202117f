#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>
#include <array>

#include "look/skin_picture.h"
#include "pictures/rgb_image.h"

namespace tavora {

// The pictures a skin gives the windows, one per slot.
enum class SkinSlot {
    MainBackground,   // main window background, 900 x 750
    BoardPanel,       // main window play area, 844 x 664
    MenuStrip,        // English menu strip of the main window
    EnglishPanel,     // English information panel of the main window
    Continue,         // continue window (language)
    About,            // about window (language)
    Congratulations,  // congratulations window (language)
    MenuGame,         // game page of the game menu
    MenuHelp,         // help page of the game menu
    NewPlayer,        // new-player window (language)
    Statistics,       // statistics window (language)
    Settings,         // settings window (language)
    ArrowLeft,        // settings window, left arrow
    ArrowRight,       // settings window, right arrow
    ScrollSlider,     // scroll-bar slider (white is transparent)
    ScrollDown,       // scroll-bar down button
    ScrollUp,         // scroll-bar up button
    Records,          // records window (language)
};
inline constexpr int kSkinSlotCount = 18;

// Skin and piece-set archives hold their pictures as the windows are laid
// out, one pixel a layout pixel.
inline constexpr int kArchivePictureScale = 1;

// Whether a slot's picture carries words and comes in a Polish and an English
// variant, chosen when the slot is loaded.
bool isLanguageSlot(SkinSlot slot);
// Whether a slot holds a BMP bitmap (the scroll-bar pictures) rather than a
// JPEG picture.
bool isBitmapSlot(SkinSlot slot);

// The entry of a skin archive that fills a slot, in the language of the code
// (Polish for "pl", else English): "oknoglowne.jpg", "bmpslider.bmp", ...
// Entries are looked up without regard to letter case.
QString skinEntryName(SkinSlot slot, const QString& languageCode);

// A scroll-bar picture as the scroll bars draw it: white (0xFFFFFF) is
// transparent, everything else opaque.
QImage withWhiteTransparent(const QImage& picture);

struct SkinPictures {
    std::array<SkinPicture, kSkinSlotCount> pictures;
    SkinPicture& operator[](SkinSlot slot) { return pictures[static_cast<size_t>(slot)]; }
    const SkinPicture& operator[](SkinSlot slot) const {
        return pictures[static_cast<size_t>(slot)];
    }
};

// The built-in skin "Black" in a language (Polish for "pl", else English),
// the scroll-bar pictures with white transparent, at a scale of the built-in
// pictures (their device pixel ratio). Each picture is decoded when it is
// first shown.
SkinPictures builtinSkinPictures(const QString& languageCode, int scale = 1);

// A tile strip of tilesScale pixels a layout pixel at `scale`: the ten tiles,
// each scaled smoothly on its own, so that no tile takes colour from its
// neighbour. A strip at the scale asked for is given back as it is.
RgbImage tilesAtScale(const RgbImage& tiles, int tilesScale, int scale);

// What every window is drawn with now: the skin's pictures and frame colour
// and the piece set's tile strip. Windows read it when they are made and
// again whenever it tells them it has changed. They take the pictures as
// SkinPictures, which are decoded only once a window shows them.
//
// The scale is that of the built-in pictures the screen is given (see
// pictureScaleFor). A skin's pictures keep the density they come in, shown
// by their device pixel ratio: the windows draw a 1x picture of an archive
// smoothly scaled on a 2x screen. The tile strip is always at the scale.
class Appearance : public QObject {
    Q_OBJECT
public:
    explicit Appearance(const QString& languageCode, int scale = 1);

    int scale() const { return m_scale; }

    // The picture of a slot, decoded now if it was not yet.
    const QImage& picture(SkinSlot slot) const { return m_pictures[slot].image(); }
    const SkinPicture& skinPicture(SkinSlot slot) const { return m_pictures[slot]; }
    const SkinPictures& pictures() const { return m_pictures; }
    QColor frameColour() const { return m_frameColour; }
    // Tile n is the square of 32 * scale() pixels a side at x = (n - 1) * 32 * scale().
    const RgbImage& pieceTiles() const { return m_pieceTiles; }

    void setSkin(SkinPictures pictures, QColor frameColour);
    // Tiles of tilesScale pixels a layout pixel.
    void setPieceTiles(RgbImage tiles, int tilesScale = kArchivePictureScale);

signals:
    void skinChanged();
    void pieceTilesChanged();

private:
    int m_scale;
    SkinPictures m_pictures;
    QColor m_frameColour = Qt::black;
    RgbImage m_pieceTiles;
};

}  // namespace tavora
