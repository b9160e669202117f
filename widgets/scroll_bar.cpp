/*
 * Draws and runs a vertical scroll bar. Every setter goes through keepConsistent, which clamps the
 * values and then sends the position through setPosition, the one place that emits
 * positionChanged. Pictures given by setPictures are made drawable, with white turned transparent,
 * only on the next paint. The four rectangle methods recompute the parts from the current size and
 * values, and both painting and mouse handling use them. A left press records what is held and,
 * for the buttons and the track, steps once at once and starts m_repeat, which keeps stepping
 * until stepHeld reports nothing left or a release or hide stops it.
 */
#include "widgets/scroll_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "widgets/accessibility.h"

namespace tavora {
namespace {

// The shortest slider still easy to grab.
constexpr int kMinimumSliderLength = 8;

// White is the transparent colour of the skin's scroll-bar pictures.
QImage withWhiteTransparent(const QImage& picture) {
    // A null picture stays null, and paintEvent then skips that part.
    if (picture.isNull()) {
        return {};
    }
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Only the colour bits are tested, so a white pixel of any alpha becomes fully
            // transparent (0).
            if ((line[x] & 0x00ffffffu) == 0x00ffffffu) {
                line[x] = 0;
            }
        }
    }
    return image;
}

}  // namespace

ScrollBar::ScrollBar(QWidget* parent, QRect geometry) : QWidget(parent) {
    setAccessibleRole(this, QAccessible::ScrollBar);
    if (geometry.isValid()) {
        setGeometry(geometry);
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_repeat.setSingleShot(false);
    connect(&m_repeat, &QTimer::timeout, this, &ScrollBar::onRepeat);
}

void ScrollBar::setPictures(SkinPicture up, SkinPicture down, SkinPicture slider) {
    m_givenUp = std::move(up);
    m_givenDown = std::move(down);
    m_givenSlider = std::move(slider);
    // Marks the drawn images stale; preparePictures rebuilds them on the next paint, not here.
    m_picturesReady = false;
    update();
}

void ScrollBar::preparePictures() {
    if (m_picturesReady) {
        return;
    }
    m_up = withWhiteTransparent(m_givenUp.image());
    m_down = withWhiteTransparent(m_givenDown.image());
    m_slider = withWhiteTransparent(m_givenSlider.image());
    m_picturesReady = true;
}

void ScrollBar::setMinimum(int minimum) {
    m_minimum = minimum;
    // A minimum above the maximum drags the maximum up with it, keeping minimum <= maximum.
    m_maximum = std::max(m_maximum, m_minimum);
    keepConsistent();
}

void ScrollBar::setMaximum(int maximum) {
    m_maximum = std::max(maximum, m_minimum);
    keepConsistent();
}

void ScrollBar::setLargeChange(int change) {
    m_largeChange = change;
    keepConsistent();
}

void ScrollBar::setSmallChange(int change) {
    m_smallChange = change;
    keepConsistent();
}

void ScrollBar::setSmallChangeMaximum(int change) {
    m_smallChangeMaximum = change;
    keepConsistent();
}

void ScrollBar::setPosition(int position) {
    const int clamped = std::clamp(position, m_minimum, m_maximum);
    if (clamped == m_position) {
        return;
    }
    m_position = clamped;
    update();
    emit positionChanged(m_position);
}

void ScrollBar::keepConsistent() {
    // The outer max wins over the range: with minimum and maximum both 0, min gives 0 and max
    // lifts it to 1.
    m_largeChange = std::max(1, std::min(m_largeChange, m_maximum - m_minimum));
    m_smallChange = std::max(1, m_smallChange);
    m_smallChangeMaximum = std::max(1, m_smallChangeMaximum);
    update();
    setPosition(m_position);  // clamps, and reports a change
}

int ScrollBar::buttonStep() const {
    return std::min(m_smallChange, m_smallChangeMaximum);
}

QRect ScrollBar::upButtonRect() const {
    // Square and as wide as the bar, unless the bar is shorter than two widths: a 16-wide, 20-high
    // bar gets two 16x10 buttons and an empty track.
    return QRect(0, 0, width(), std::min(width(), height() / 2));
}

QRect ScrollBar::downButtonRect() const {
    const int side = std::min(width(), height() / 2);
    return QRect(0, height() - side, width(), side);
}

QRect ScrollBar::trackRect() const {
    const QRect up = upButtonRect();
    const QRect down = downButtonRect();
    return QRect(0, up.bottom() + 1, width(), std::max(0, down.top() - up.bottom() - 1));
}

QRect ScrollBar::sliderRect() const {
    const QRect track = trackRect();
    const int range = m_maximum - m_minimum;
    // With nothing to scroll, or no room, the slider fills the whole track.
    if (range <= 0 || track.height() <= 0) {
        return track;
    }
    // The slider shows how much of the whole one page is.
    const int length = std::clamp(static_cast<int>(static_cast<qint64>(track.height()) *
                                                   m_largeChange / (range + m_largeChange)),
                                  std::min(kMinimumSliderLength, track.height()), track.height());
    // Worked: a track of 100, large change 14 and range 86 give length 100*14/100 = 14; travel is
    // then 86, so position 43 sits at offset 43.
    const int travel = track.height() - length;
    const int offset =
        static_cast<int>(static_cast<qint64>(travel) * (m_position - m_minimum) / range);
    return QRect(0, track.top() + offset, width(), length);
}

void ScrollBar::paintEvent(QPaintEvent*) {
    preparePictures();
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRect slider = sliderRect();
    if (!m_slider.isNull() && slider.height() > 0) {
        // A slider shorter than its picture takes the picture's top and bottom and drops its
        // middle: a 7-pixel slider draws picture rows 0..3 on top and the last 3 rows below.
        if (slider.height() <= m_slider.height()) {
            // The picture's top part and its bottom part, so both ends show.
            const int bottomPart = slider.height() / 2;
            const int topPart = slider.height() - bottomPart;
            painter.drawImage(QRect(slider.left(), slider.top(), slider.width(), topPart), m_slider,
                              QRect(0, 0, m_slider.width(), topPart));
            painter.drawImage(
                QRect(slider.left(), slider.top() + topPart, slider.width(), bottomPart), m_slider,
                QRect(0, m_slider.height() - bottomPart, m_slider.width(), bottomPart));
        } else {
            // A longer slider stretches the whole picture over its rectangle.
            painter.drawImage(slider, m_slider);
        }
    }
    if (!m_up.isNull()) {
        painter.drawImage(upButtonRect(), m_up);
    }
    if (!m_down.isNull()) {
        painter.drawImage(downButtonRect(), m_down);
    }
}

void ScrollBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint at = event->position().toPoint();
    m_pointerY = at.y();
    const QRect slider = sliderRect();
    if (upButtonRect().contains(at)) {
        m_held = Held::StepUp;
    } else if (downButtonRect().contains(at)) {
        m_held = Held::StepDown;
    } else if (m_maximum > m_minimum && slider.contains(at)) {
        m_held = Held::Slider;
        m_sliderGrab = at.y() - slider.top();
        return;
    } else if (at.y() < slider.top()) {
        m_held = Held::PageUp;
    } else {
        m_held = Held::PageDown;
    }
    // The first step happens at the press; the timer starts only if more remains, and waits
    // kRepeatDelayMs before its first repeat.
    if (stepHeld()) {
        m_repeat.start(kRepeatDelayMs);
    }
}

void ScrollBar::mouseMoveEvent(QMouseEvent* event) {
    const int y = event->position().toPoint().y();
    m_pointerY = y;
    if (m_held != Held::Slider) {
        return;
    }
    const QRect track = trackRect();
    const int length = sliderRect().height();
    const int travel = track.height() - length;
    const int range = m_maximum - m_minimum;
    if (travel <= 0 || range <= 0) {
        return;
    }
    // Worked: travel 50, range 86, offset 25 gives (25*86 + 25) / 50 = 43.
    const int offset = std::clamp(y - m_sliderGrab - track.top(), 0, travel);
    // Rounded to the nearest position, so the slider lands under the pointer.
    setPosition(m_minimum +
                static_cast<int>((static_cast<qint64>(offset) * range + travel / 2) / travel));
}

void ScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        stopHolding();
    }
}

void ScrollBar::wheelEvent(QWheelEvent* event) {
    event->accept();
    turnWheel(event);
}

void ScrollBar::turnWheel(const QWheelEvent* event) {
    // A notch away from the user scrolls up, towards the first rows.
    setPosition(m_position - m_wheel.take(event->angleDelta().y()));
}

// A bar hidden while a button is held never sees the release.
void ScrollBar::hideEvent(QHideEvent* event) {
    stopHolding();
    QWidget::hideEvent(event);
}

bool ScrollBar::stepHeld() {
    const QRect slider = sliderRect();
    switch (m_held) {
        case Held::StepUp:
            setPosition(m_position - buttonStep());
            // True only while another step could still move, so the repeat stops at the minimum.
            return m_position > m_minimum;
        case Held::StepDown:
            setPosition(m_position + buttonStep());
            return m_position < m_maximum;
        case Held::PageUp:
            // Paging up stops once the slider's top has reached the held pointer, so it never
            // pages past it.
            if (m_pointerY >= slider.top()) {
                return false;
            }
            setPosition(m_position - m_largeChange);
            return m_position > m_minimum;
        case Held::PageDown:
            if (m_pointerY <= slider.bottom()) {
                return false;
            }
            setPosition(m_position + m_largeChange);
            return m_position < m_maximum;
        case Held::Slider:
        case Held::Nothing:
            break;
    }
    return false;
}

void ScrollBar::onRepeat() {
    // After the first, longer wait, later repeats come every kRepeatIntervalMs.
    m_repeat.setInterval(kRepeatIntervalMs);
    if (!stepHeld()) {
        m_repeat.stop();
    }
}

void ScrollBar::stopHolding() {
    // Cleared so that later moves no longer drag and no step repeats.
    m_held = Held::Nothing;
    m_repeat.stop();
}

}  // namespace tavora
