#pragma once

#include <QtGui/qwindowdefs.h>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;

namespace tavora {

// Keeps the screen position the program gave a top-level window. Some window
// managers report a frameless window at (0,0) right after it is shown, so the
// program never reads a position back to make a decision: it moves windows
// to the places it keeps, and takes a new place from the window system only
// when the window was moved from outside (by the window manager).
class WindowPlace : public QObject {
    Q_OBJECT
public:
    explicit WindowPlace(QWidget* window);

    QPoint place() const { return m_place; }
    void moveTo(QPoint place);
    void moveBy(QPoint delta) { moveTo(m_place + delta); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    QPoint m_place;
    qint64 m_lastOwnMoveMs = -1;
};

// Prepares a borderless top-level window of a fixed client size.
void setUpFramelessWindow(QWidget* window, const QString& title, QSize size, Qt::WindowFlags flags);

}  // namespace tavora
