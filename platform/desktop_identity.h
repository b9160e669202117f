#pragma once

#include <QIcon>

namespace tavora {

// The game's reverse-DNS id: the name of its desktop entry
// (org.tavora.Tavora.desktop), of its AppStream component and of its icon in
// the icon theme.
inline constexpr auto kDesktopId = "org.tavora.Tavora";

// The game's icon, the same pictures the icon theme is given, in every size
// up to 256 pixels.
QIcon programIcon();

// Tells the desktop which entry the game's windows belong to, so a taskbar
// groups them under it. Call once the QApplication exists, before any window
// is shown.
void setUpDesktopIdentity();

// Gives every window, shown or not yet, the game's icon. Reading the icon's
// pictures and handing them to the display costs some milliseconds, so the
// game does it once its main window has been painted.
void giveWindowsTheProgramIcon();

}  // namespace tavora
