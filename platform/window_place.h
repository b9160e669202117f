#pragma once

#include <QtGui/qwindowdefs.h>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>

class QWidget;

namespace tavora {

// When a place the window system reports for a window is believed. Move
// reports this soon after the program's own move or showing are the window
// system confirming (or, under some managers, misreporting) that move, and a
// report of (0,0) is the misreport some managers make right after a
// frameless window is shown; any other report means the window was moved
// from outside. The clock gives milliseconds of a steady clock.
class PlaceRule {
public:
    static constexpr qint64 kOwnMoveSettleMs = 400;

    explicit PlaceRule(std::function<qint64()> clock);
    // The program moved or showed the window just now.
    void ownMove();
    bool believes(QPoint reported) const;

private:
    std::function<qint64()> m_clock;
    qint64 m_lastOwnMoveMs = -1;
};

// Keeps the screen position the program gave a top-level window. Some window
// managers report a frameless window at (0,0) right after it is shown, so the
// program never reads a position back to make a decision: it moves windows
// to the places it keeps, and takes a new place from the window system only
// when the window was moved from outside (by the window manager).
class WindowPlace : public QObject {
    Q_OBJECT
public:
    explicit WindowPlace(QWidget* window);
    WindowPlace(QWidget* window, std::function<qint64()> clock);

    QPoint place() const { return m_place; }
    void moveTo(QPoint place);
    void moveBy(QPoint delta) { moveTo(m_place + delta); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    QPoint m_place;
    PlaceRule m_rule;
};

// Prepares a borderless top-level window of a fixed client size.
void setUpFramelessWindow(QWidget* window, const QString& title, QSize size, Qt::WindowFlags flags);

}  // namespace tavora
