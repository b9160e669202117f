/*
 * Implements the kept window position. PlaceRule stamps the program's own moves with an injected
 * millisecond clock and decides whether a later move report is believed. WindowPlace filters its
 * window's events: on Show it puts the window back at the kept place, and it takes a place from a
 * spontaneous move only when the rule believes it. moveTo stamps the own move before calling move,
 * so the report that move triggers falls inside the settle time.
 */
#include "platform/window_place.h"

#include <QMoveEvent>
#include <QWidget>
#include <chrono>

namespace tavora {
namespace {

qint64 steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

PlaceRule::PlaceRule(std::function<qint64()> clock) : m_clock(std::move(clock)) {}

void PlaceRule::ownMove() {
    m_lastOwnMoveMs = m_clock();
}

bool PlaceRule::believes(QPoint reported) const {
    // -1 means no own move yet. With an own move at 1000 ms, a report at 1300 ms is ignored and
    // one at 1400 ms is believed unless it is (0,0).
    const bool settling = m_lastOwnMoveMs >= 0 && m_clock() - m_lastOwnMoveMs < kOwnMoveSettleMs;
    return !settling && reported != QPoint(0, 0);
}

WindowPlace::WindowPlace(QWidget* window) : WindowPlace(window, steadyMs) {}

WindowPlace::WindowPlace(QWidget* window, std::function<qint64()> clock)
    : QObject(window), m_window(window), m_place(window->pos()), m_rule(std::move(clock)) {
    window->installEventFilter(this);
}

void WindowPlace::moveTo(QPoint place) {
    m_place = place;
    m_rule.ownMove();
    m_window->move(place);
}

bool WindowPlace::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window) {
        if (event->type() == QEvent::Show) {
            // Showing counts as an own move even when no move follows, so a (0,0) report just
            // after showing is ignored.
            m_rule.ownMove();
            if (m_window->pos() != m_place) {
                m_window->move(m_place);
            }
        } else if (event->type() == QEvent::Move && event->spontaneous()) {
            const QPoint reported = static_cast<QMoveEvent*>(event)->pos();
            if (m_rule.believes(reported)) {
                m_place = reported;
            }
        }
    }
    // Events are passed on, never swallowed.
    return QObject::eventFilter(watched, event);
}

void setUpFramelessWindow(QWidget* window, const QString& title, QSize size,
                          Qt::WindowFlags flags) {
    window->setWindowFlags(flags | Qt::FramelessWindowHint);
    window->setWindowTitle(title);
    window->setFixedSize(size);
    // Closing then hides the window instead of deleting it, so its WindowPlace and kept place
    // survive.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
}

}  // namespace tavora
