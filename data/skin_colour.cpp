/*
 * Turns a skin's colour text into a SkinColour. The text is first matched, ignoring letter case,
 * against a table of colour names, where each system colour name carries the code systemColour
 * builds for it. Text that names no colour is then read as a decimal or "$"-hexadecimal 32-bit
 * integer. The table and the integer reader are private helpers; parseSkinColour is the one
 * function offered outside.
 */
#include "data/skin_colour.h"

#include <array>

#include "data/text_codec.h"

namespace tavora {
namespace {

struct NamedColour {
    const char* name;
    int32_t code;
};

// A constexpr wrapper so that the table can take system codes at compile time;
// SystemColour::Window gives 0xFF000005, which is negative as an int32_t.
constexpr int32_t sys(SystemColour colour) {
    return systemColour(colour).code;
}

// The colour names skins may use, with their codes.
constexpr std::array<NamedColour, 52> kNamedColours{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clActiveBorder", sys(SystemColour::ActiveBorder)},
    {"clActiveCaption", sys(SystemColour::ActiveCaption)},
    {"clAppWorkSpace", sys(SystemColour::AppWorkSpace)},
    {"clBackground", sys(SystemColour::Background)},
    {"clBtnFace", sys(SystemColour::BtnFace)},
    {"clBtnHighlight", sys(SystemColour::BtnHighlight)},
    {"clBtnShadow", sys(SystemColour::BtnShadow)},
    {"clBtnText", sys(SystemColour::BtnText)},
    {"clCaptionText", sys(SystemColour::CaptionText)},
    {"clDefault", SkinColour::kDefault},
    {"clGradientActiveCaption", sys(SystemColour::GradientActiveCaption)},
    {"clGradientInactiveCaption", sys(SystemColour::GradientInactiveCaption)},
    {"clGrayText", sys(SystemColour::GrayText)},
    {"clHighlight", sys(SystemColour::Highlight)},
    {"clHighlightText", sys(SystemColour::HighlightText)},
    {"clHotLight", sys(SystemColour::HotLight)},
    {"clInactiveBorder", sys(SystemColour::InactiveBorder)},
    {"clInactiveCaption", sys(SystemColour::InactiveCaption)},
    {"clInactiveCaptionText", sys(SystemColour::InactiveCaptionText)},
    {"clInfoBk", sys(SystemColour::InfoBk)},
    {"clInfoText", sys(SystemColour::InfoText)},
    {"clMenu", sys(SystemColour::Menu)},
    {"clMenuBar", sys(SystemColour::MenuBar)},
    {"clMenuHighlight", sys(SystemColour::MenuHighlight)},
    {"clMenuText", sys(SystemColour::MenuText)},
    {"clNone", SkinColour::kNone},
    {"clScrollBar", sys(SystemColour::ScrollBar)},
    {"cl3DDkShadow", sys(SystemColour::DkShadow3D)},
    {"cl3DLight", sys(SystemColour::Light3D)},
    {"clWindow", sys(SystemColour::Window)},
    {"clWindowFrame", sys(SystemColour::WindowFrame)},
    {"clWindowText", sys(SystemColour::WindowText)},
}};

// Answers a digit's value in any base up to 16, or -1. The caller also rejects values at or above
// its base, so "a" fails in decimal.
int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

// The integer forms: [blanks][sign]digits or [blanks][sign]$hexdigits, the
// whole value within 32 bits (hexadecimal wraps into the sign, as colour
// codes of system colours are written: $FF00000F).
std::optional<int32_t> parseInteger(QStringView text) {
    // Only spaces are skipped; a leading tab makes the text fail.
    qsizetype at = 0;
    while (at < text.size() && text[at] == u' ') {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) {
        negative = text[at] == u'-';
        ++at;
    }
    // The "$" comes after the sign, so "-$10" reads as -16.
    const bool hex = at < text.size() && text[at] == u'$';
    if (hex) {
        ++at;
    }
    // Text holding no digits ("", "+", "$", "-$") gives no value.
    if (at == text.size()) {
        return std::nullopt;
    }
    // A negative decimal may reach 2147483648, so -2147483648 reads. Hexadecimal may reach
    // 0xFFFFFFFF: "$FF00000F" is 4278190095, which becomes the negative code of system colour 15.
    const int64_t limit = hex ? 0xFFFFFFFFLL : (negative ? 0x80000000LL : 0x7FFFFFFFLL);
    const int base = hex ? 16 : 10;
    int64_t value = 0;
    for (; at < text.size(); ++at) {
        const int digit = hexDigit(text[at]);
        if (digit < 0 || digit >= base) {
            return std::nullopt;
        }
        value = value * base + digit;
        // The check runs after every digit, so value never exceeds limit*16+15 and stays well
        // within int64_t.
        if (value > limit) {
            return std::nullopt;
        }
    }
    // The cast to 32 bits wraps, so "-$1" gives 0xFFFFFFFF, that is -1.
    const auto bits = static_cast<uint32_t>(negative ? -value : value);
    return static_cast<int32_t>(bits);
}

}  // namespace

// Names are tried first, and the number only after every name has failed; a name match is a linear
// scan over all 52 entries.
std::optional<SkinColour> parseSkinColour(QStringView text) {
    for (const NamedColour& named : kNamedColours) {
        if (equalsNoCase(text, QString::fromLatin1(named.name))) {
            return SkinColour{named.code};
        }
    }
    if (const std::optional<int32_t> value = parseInteger(text)) {
        return SkinColour{*value};
    }
    return std::nullopt;
}

}  // namespace tavora
