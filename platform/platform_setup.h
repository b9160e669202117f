#pragma once

#include <QByteArray>
#include <QString>

namespace tavora {

// The variables that decide which window system Qt would connect to. An
// empty value counts as unset, as it does for Qt and for X.
struct DisplayEnvironment {
    QByteArray platform;        // QT_QPA_PLATFORM
    QByteArray x11Display;      // DISPLAY
    QByteArray waylandDisplay;  // WAYLAND_DISPLAY

    // The values of this process.
    static DisplayEnvironment current();
};

// What to do before the QApplication is made.
struct PlatformChoice {
    QByteArray platform;  // to put into QT_QPA_PLATFORM; empty leaves it as it is
    QString refusal;      // when not empty, the game cannot start: the one line to print
    bool operator==(const PlatformChoice&) const = default;
};

// The game places its own top-level windows, which a Wayland client may not
// do, so it runs on X11, under a Wayland session through XWayland (xcb).
// Without any X display Qt could only abort, so the game says in one line
// what it needs instead. A platform the user chose through QT_QPA_PLATFORM
// is kept, whatever else is set.
PlatformChoice choosePlatform(const DisplayEnvironment& environment);

// Makes the choice for this process and puts the platform in place. Returns
// the refusal line, empty when the game can go on. Call before the
// QApplication is made.
QString choosePlatformBeforeApplication();

}  // namespace tavora
