#pragma once

#include "model/play_constants.h"

namespace tavora {

// Where the main window opens: centred across the screen, at the top.
constexpr int mainWindowLeft(int screenWidth) {
    return screenWidth < kMainWidth ? 0 : (screenWidth - kMainWidth) / 2;
}
inline constexpr int kMainWindowTop = 1;

}  // namespace tavora
