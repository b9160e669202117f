/*
 * Tracks whether a control shows its keyboard frame, and paints that frame. Each tracking call
 * reports whether visibility changed, so that callers repaint only then.
 */
#include "widgets/focus_frame.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPen>

namespace tavora {

bool FocusFrame::focusIn(const QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // A shortcut counts as the keyboard too; any other reason, such as a click or a window
    // opening, hides the frame.
    const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                            reason == Qt::ShortcutFocusReason;
    const bool changed = byKeyboard != m_shown;
    m_shown = byKeyboard;
    return changed;
}

bool FocusFrame::focusOut() {
    const bool changed = m_shown;
    m_shown = false;
    return changed;
}

bool FocusFrame::keyUsed() {
    const bool changed = !m_shown;
    m_shown = true;
    return changed;
}

void FocusFrame::paint(QPainter& painter, QRect rect) {
    if (rect.width() < 2 || rect.height() < 2) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const QRect edge = rect.adjusted(0, 0, -1, -1);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(edge);
    // Dashes of one pixel on and one off leave the white beneath showing between the black.
    QPen dots(Qt::black, 1, Qt::CustomDashLine);
    dots.setDashPattern({1, 1});
    painter.setPen(dots);
    painter.drawRect(edge);
    painter.restore();
}

}  // namespace tavora
