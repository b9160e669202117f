/*
 * Reads the three display variables and decides, before Qt starts, whether to force the xcb
 * platform, refuse to start, or leave the choice alone.
 */
#include "platform/platform_setup.h"

#include <QtGlobal>

namespace tavora {

DisplayEnvironment DisplayEnvironment::current() {
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY")};
}

PlatformChoice choosePlatform(const DisplayEnvironment& environment) {
    // A QT_QPA_PLATFORM the user set is kept even when no display is set.
    if (!environment.platform.isEmpty()) {
        return {};
    }
    const bool x11 = !environment.x11Display.isEmpty();
    const bool wayland = !environment.waylandDisplay.isEmpty();
    // Both set means a Wayland session with XWayland: xcb is forced so Qt does not pick Wayland.
    if (wayland && x11) {
        return {QByteArrayLiteral("xcb"), {}};
    }
    if (wayland) {
        return {{},
                QStringLiteral("Tavora needs XWayland: this Wayland session offers no X11 display "
                               "(DISPLAY is not set).")};
    }
    if (!x11) {
        return {
            {},
            QStringLiteral("Tavora needs an X11 display (or XWayland), but DISPLAY is not set.")};
    }
    // Only DISPLAY is set, so Qt is left to choose and has X11 alone to choose from.
    return {};
}

QString choosePlatformBeforeApplication() {
    const PlatformChoice choice = choosePlatform(DisplayEnvironment::current());
    if (!choice.platform.isEmpty()) {
        // Must run before the QApplication exists, or the value would not be seen in time.
        qputenv("QT_QPA_PLATFORM", choice.platform);
    }
    return choice.refusal;
}

}  // namespace tavora
