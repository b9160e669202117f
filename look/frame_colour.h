#pragma once

#include <QColor>
#include <QPalette>

#include "data/skin_colour.h"

namespace tavora {

// The colour a skin's colour code stands for on this desktop: a plain colour
// as it is (its top byte ignored), a system colour as the matching role of
// the palette, "clDefault" as the palette's window text and "clNone" as no
// colour at all (fully transparent: a frame drawn with it does not show).
QColor frameColour(SkinColour colour, const QPalette& palette);

}  // namespace tavora
