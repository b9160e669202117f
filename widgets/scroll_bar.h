#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include "look/skin_picture.h"
#include "widgets/wheel_notches.h"

namespace tavora {

// A vertical scroll bar drawn from three skin pictures on white: the up
// button at the top, the down button at the bottom and the slider on the
// track between them. White in the pictures is transparent.
//
// Its values stay consistent whenever one is set: minimum <= maximum; large
// change at least 1 and at most maximum - minimum (at least 1 wins when the
// two are equal); small change and small-change maximum at least 1; position
// within minimum..maximum. positionChanged() is emitted whenever the position
// changes, whether the user or the program changed it.
//
// The mouse: a button steps by the small change, but by no more than the
// small-change maximum; a press on the track above or below the slider pages
// by the large change; both repeat while the button is held (paging stops
// once the slider reaches the pointer). The slider can be dragged. Each
// notch of the mouse wheel moves the position by one, down for a turn
// towards the user.
class ScrollBar : public QWidget {
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent, QRect geometry = {});

    // The pictures of the up button, the down button and the slider. The
    // buttons are drawn square, as wide as the bar; the slider's picture is
    // cut (or stretched) to the slider's length, keeping both of its ends.
    // They are decoded when the bar is first painted.
    void setPictures(SkinPicture up, SkinPicture down, SkinPicture slider);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int largeChange() const { return m_largeChange; }
    int smallChange() const { return m_smallChange; }
    int smallChangeMaximum() const { return m_smallChangeMaximum; }
    int position() const { return m_position; }

    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setLargeChange(int change);
    void setSmallChange(int change);
    void setSmallChangeMaximum(int change);
    void setPosition(int position);
    // Moves the position by the whole notches the wheel has turned, as the
    // wheel over the bar does; for the lists that pass on the wheel turned
    // over them.
    void turnWheel(const QWheelEvent* event);

    // Where the parts lie now, in the bar's own coordinates.
    QRect upButtonRect() const;
    QRect downButtonRect() const;
    QRect trackRect() const;
    QRect sliderRect() const;

    // How long a held button waits before repeating, and how often it then
    // repeats.
    static constexpr int kRepeatDelayMs = 350;
    static constexpr int kRepeatIntervalMs = 50;

signals:
    void positionChanged(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void preparePictures();
    enum class Held { Nothing, StepUp, StepDown, PageUp, PageDown, Slider };

    void keepConsistent();
    int buttonStep() const;
    // Carries out one step of what is held; false once there is nothing more
    // to do (paging reached the pointer).
    bool stepHeld();
    void onRepeat();
    void stopHolding();

    int m_minimum = 0;
    int m_maximum = 100;
    int m_largeChange = 1;
    int m_smallChange = 1;
    int m_smallChangeMaximum = 1;
    int m_position = 0;

    // The pictures as given, and as drawn (white made transparent) once the
    // bar has been painted with them.
    SkinPicture m_givenUp;
    SkinPicture m_givenDown;
    SkinPicture m_givenSlider;
    bool m_picturesReady = false;
    QImage m_up;
    QImage m_down;
    QImage m_slider;

    Held m_held = Held::Nothing;
    int m_pointerY = 0;    // where the held press is, for paging
    int m_sliderGrab = 0;  // pointer offset inside the slider while dragging
    QTimer m_repeat;
    WheelNotches m_wheel;
};

}  // namespace tavora
