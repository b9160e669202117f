#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

// The frame colour a skin names in its "about.txt" (key "Kolor"), kept as the
// 32-bit colour code skins have always stored: 0x00BBGGRR for a plain colour,
// 0xFF0000nn for system colour nn of the desktop, and two special codes,
// "none" and "default". Turning a code into a colour on screen is the
// windows' business (system colours follow the desktop's palette).
namespace tavora {

struct SkinColour {
    int32_t code = 0;  // black

    static constexpr int32_t kSystemFlag = static_cast<int32_t>(0xFF000000u);
    static constexpr int32_t kNone = 0x1FFFFFFF;
    static constexpr int32_t kDefault = 0x20000000;

    // A negative code names a system colour by its low byte.
    bool isSystem() const { return code < 0; }
    int systemIndex() const { return code & 0xFF; }
    bool isNone() const { return code == kNone; }
    bool isDefault() const { return code == kDefault; }
    // The red, green and blue bytes of a plain colour (0x00BBGGRR).
    int red() const { return code & 0xFF; }
    int green() const { return (code >> 8) & 0xFF; }
    int blue() const { return (code >> 16) & 0xFF; }

    bool operator==(const SkinColour&) const = default;
};

// The system colours by their index in a colour code (the low byte).
enum class SystemColour {
    ScrollBar = 0,
    Background = 1,
    ActiveCaption = 2,
    InactiveCaption = 3,
    Menu = 4,
    Window = 5,
    WindowFrame = 6,
    MenuText = 7,
    WindowText = 8,
    CaptionText = 9,
    ActiveBorder = 10,
    InactiveBorder = 11,
    AppWorkSpace = 12,
    Highlight = 13,
    HighlightText = 14,
    BtnFace = 15,
    BtnShadow = 16,
    GrayText = 17,
    BtnText = 18,
    InactiveCaptionText = 19,
    BtnHighlight = 20,
    DkShadow3D = 21,
    Light3D = 22,
    InfoText = 23,
    InfoBk = 24,
    HotLight = 26,
    GradientActiveCaption = 27,
    GradientInactiveCaption = 28,
    MenuHighlight = 29,
    MenuBar = 30,
};

inline constexpr SkinColour systemColour(SystemColour colour) {
    return {SkinColour::kSystemFlag | static_cast<int32_t>(colour)};
}

// Reads a colour as skins write it:
// - a colour name of the skin format, without regard to letter case: the
//   sixteen basic colours "clBlack" to "clWhite", "clMoneyGreen", "clSkyBlue",
//   "clCream", "clMedGray", the system colours ("clBtnFace", "clWindow", ...),
//   "clNone" and "clDefault";
// - or a 32-bit integer: decimal with an optional sign, or hexadecimal after
//   "$" (so "$0000FF" is red), up to eight hex digits. Blanks before the
//   number are allowed, nothing after it.
// Anything else, the empty text included, gives no value.
std::optional<SkinColour> parseSkinColour(QStringView text);

}  // namespace tavora
