#pragma once

namespace tavora {

// The game places its own top-level windows, which a Wayland client may not
// do. Under a Wayland session that also offers X (XWayland), ask Qt for xcb.
// A platform the user chose through QT_QPA_PLATFORM is kept. Call before the
// QApplication is made.
void choosePlatformBeforeApplication();

}  // namespace tavora
