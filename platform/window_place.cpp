#include "platform/window_place.h"

#include <QDateTime>
#include <QMoveEvent>
#include <QWidget>

namespace tavora {
namespace {
// Move events this soon after our own move or show are the window system
// confirming (or, under some managers, misreporting) that move.
constexpr qint64 kOwnMoveSettleMs = 400;

qint64 nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}
}  // namespace

WindowPlace::WindowPlace(QWidget* window) : QObject(window), m_window(window) {
    m_place = window->pos();
    window->installEventFilter(this);
}

void WindowPlace::moveTo(QPoint place) {
    m_place = place;
    m_lastOwnMoveMs = nowMs();
    m_window->move(place);
}

bool WindowPlace::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window) {
        if (event->type() == QEvent::Show) {
            m_lastOwnMoveMs = nowMs();
            if (m_window->pos() != m_place) {
                m_window->move(m_place);
            }
        } else if (event->type() == QEvent::Move && event->spontaneous()) {
            const QPoint reported = static_cast<QMoveEvent*>(event)->pos();
            const bool settling =
                m_lastOwnMoveMs >= 0 && nowMs() - m_lastOwnMoveMs < kOwnMoveSettleMs;
            if (!settling && reported != QPoint(0, 0)) {
                m_place = reported;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void setUpFramelessWindow(QWidget* window, const QString& title, QSize size,
                          Qt::WindowFlags flags) {
    window->setWindowFlags(flags | Qt::FramelessWindowHint);
    window->setWindowTitle(title);
    window->setFixedSize(size);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
}

}  // namespace tavora
