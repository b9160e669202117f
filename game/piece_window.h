#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <vector>

namespace tavora {

class WindowPlace;

// The window of one piece: borderless, always on top, without a taskbar
// entry, 320 x 320 and cut to the piece's cells. It reports the mouse in
// screen coordinates and the keys it gets; the rules of play decide what
// happens. To screen readers it is a picture named after its piece.
class PieceWindow : public QWidget {
    Q_OBJECT
public:
    PieceWindow(int number, QWidget* owner);
    ~PieceWindow() override;

    int number() const { return m_number; }
    WindowPlace& place() { return *m_place; }

    // The cells of the piece, in window pixels: only they show and take the mouse.
    void setShape(const std::vector<QRect>& cells);
    void setPicture(QImage picture);
    const QImage& picture() const { return m_picture; }

signals:
    // aidChord: the press was made with exactly Ctrl, Alt and the left button.
    void pressed(int number, QPoint cursor, bool aidChord);
    void dragged(int number, QPoint cursor);
    void released(int number);
    void aidToggled();
    // Any other key, Tab included; whoever uses it accepts it.
    void keyPressed(QKeyEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Tab and Shift+Tab are keys of the game here, not a move of the focus.
    bool focusNextPrevChild(bool next) override;

private:
    int m_number;
    WindowPlace* m_place;
    QImage m_picture;
};

}  // namespace tavora
