#pragma once

#include <QImage>
#include <QWidget>

namespace tavora {

// A picture shown unscaled from the control's top-left corner; the part
// that does not fit is cut off. Reports the mouse like a plain control.
class ImageView : public QWidget {
    Q_OBJECT
public:
    explicit ImageView(QWidget* parent, QRect geometry = {});

    void setImage(QImage image);
    const QImage& image() const { return m_image; }

signals:
    // Presses and releases of any button.
    void pressed(QMouseEvent* event);
    void moved(QMouseEvent* event);
    void released(QMouseEvent* event);
    // The left button let go over the picture.
    void clicked();
    void doubleClicked(QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage m_image;
};

}  // namespace tavora
