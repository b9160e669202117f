/*
 * Turns a skin colour code into a QColor for the current desktop. A system colour index goes
 * through roleOf to the nearest group and role of the given QPalette, and the codes for none and
 * default get fixed answers.
 */
#include "look/frame_colour.h"

namespace tavora {
namespace {

// The palette group and role that a system colour is read from; NoRole marks an index with no
// match.
struct PaletteRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The palette role nearest to each system colour of the skin format.
PaletteRole roleOf(int systemIndex) {
    using S = SystemColour;
    constexpr auto A = QPalette::Active;
    constexpr auto I = QPalette::Inactive;
    constexpr auto D = QPalette::Disabled;
    // The cast accepts any int. An index outside the enumerators matches no case and falls through
    // to the NoRole return. Several codes share one role: ActiveCaption, Highlight,
    // GradientActiveCaption and MenuHighlight all read Active Highlight.
    switch (static_cast<S>(systemIndex)) {
        case S::ScrollBar:
            return {A, QPalette::Button};
        case S::Background:
            return {A, QPalette::Dark};
        case S::ActiveCaption:
            return {A, QPalette::Highlight};
        case S::InactiveCaption:
            // The inactive-caption and inactive-border colours read the Inactive group, so they
            // follow the palette's colours for unfocused windows.
            return {I, QPalette::Highlight};
        case S::Menu:
            return {A, QPalette::Window};
        case S::Window:
            return {A, QPalette::Base};
        case S::WindowFrame:
            return {A, QPalette::Shadow};
        case S::MenuText:
            return {A, QPalette::WindowText};
        case S::WindowText:
            return {A, QPalette::Text};
        case S::CaptionText:
            return {A, QPalette::HighlightedText};
        case S::ActiveBorder:
            return {A, QPalette::Window};
        case S::InactiveBorder:
            return {I, QPalette::Window};
        case S::AppWorkSpace:
            return {A, QPalette::Mid};
        case S::Highlight:
            return {A, QPalette::Highlight};
        case S::HighlightText:
            return {A, QPalette::HighlightedText};
        case S::BtnFace:
            return {A, QPalette::Button};
        case S::BtnShadow:
            return {A, QPalette::Dark};
        case S::GrayText:
            // Gray text has no role of its own and is read as the Disabled group's Text.
            return {D, QPalette::Text};
        case S::BtnText:
            return {A, QPalette::ButtonText};
        case S::InactiveCaptionText:
            return {I, QPalette::HighlightedText};
        case S::BtnHighlight:
            return {A, QPalette::Light};
        case S::DkShadow3D:
            return {A, QPalette::Shadow};
        case S::Light3D:
            return {A, QPalette::Midlight};
        case S::InfoText:
            return {A, QPalette::ToolTipText};
        case S::InfoBk:
            return {A, QPalette::ToolTipBase};
        case S::HotLight:
            return {A, QPalette::Link};
        case S::GradientActiveCaption:
            return {A, QPalette::Highlight};
        case S::GradientInactiveCaption:
            return {I, QPalette::Highlight};
        case S::MenuHighlight:
            return {A, QPalette::Highlight};
        case S::MenuBar:
            return {A, QPalette::Window};
    }
    // An index no desktop has reads as black, as the desktop gave it.
    return {A, QPalette::NoRole};
}

}  // namespace

QColor frameColour(SkinColour colour, const QPalette& palette) {
    // clNone is tested first, before isDefault and isSystem, so it always yields a fully
    // transparent colour.
    if (colour.isNone()) {
        return QColor(Qt::transparent);
    }
    if (colour.isDefault()) {
        return palette.color(QPalette::Active, QPalette::WindowText);
    }
    if (colour.isSystem()) {
        const PaletteRole role = roleOf(colour.systemIndex());
        // NoRole means roleOf found no match for the index. Black is returned without asking the
        // palette for that role.
        if (role.role == QPalette::NoRole) {
            return QColor(Qt::black);
        }
        return palette.color(role.group, role.role);
    }
    // Any other code is a plain colour. QColor built from three components is fully opaque, so
    // nothing of the code's top byte reaches the alpha.
    return QColor(colour.red(), colour.green(), colour.blue());
}

}  // namespace tavora
