#pragma once

#include <QRect>

class QFocusEvent;
class QPainter;

namespace tavora {

// Whether a control shows that the keyboard is in it: once focus came by
// Tab or Shift+Tab, or a key reached the control, until it loses the focus.
// Focus that a window hands out as it opens shows nothing, so the windows
// look as they always have until the keyboard is used.
class FocusFrame {
public:
    bool shown() const { return m_shown; }
    // Each answers whether the frame's visibility changed.
    bool focusIn(const QFocusEvent* event);
    bool focusOut();
    bool keyUsed();

    // A one-pixel dotted outline along the rectangle's edge pixels, black
    // over white, seen on any picture.
    static void paint(QPainter& painter, QRect rect);

private:
    bool m_shown = false;
};

}  // namespace tavora
