#include "widgets/skin_strip.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "widgets/skin_label.h"
#include "widgets/widget_layout.h"

namespace tavora {
namespace {

// Writes `text` centred in the column starting at x0, its top at y. The
// left edge is rounded as the classic canvas did, towards zero. A text too
// wide for the column is shortened at its end, so its start stays readable.
void writeCentred(QPainter& painter, int x0, int y, const QString& fullText) {
    const QFontMetrics metrics = painter.fontMetrics();
    const QString text =
        metrics.elidedText(fullText, Qt::ElideRight, kSkinColumnWidth - 2 * kSkinTextMargin);
    const int width = metrics.horizontalAdvance(text);
    const int left = x0 + (kSkinColumnWidth - width) / 2;
    painter.drawText(QRect(left, y, width + 1, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

// A one-pixel outline covering the rectangle's edge pixels.
void drawOutline(QPainter& painter, QRect rect, QColor colour) {
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), colour);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), colour);
}

}  // namespace

SkinStrip::SkinStrip(QWidget* viewport) : QWidget(viewport) {
    setAccessibleRole(this, QAccessible::List);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(captionFont());
    setGeometry(0, 0, viewport->width(), viewport->height());
}

void SkinStrip::setColumns(std::vector<SkinColumn> columns) {
    m_columns = std::move(columns);
    const int width = std::max(count() * kSkinColumnWidth, parentWidget()->width());
    resize(width, parentWidget()->height());
    update();
    announceItemsChanged(this);
}

void SkinStrip::choose(int column) {
    if (column < 0 || column >= count()) {
        return;
    }
    update(frameRect(m_chosen));
    m_chosen = column;
    update(frameRect(m_chosen));
    emit chosenChanged(m_chosen);
    announceCurrentItem(this);
}

void SkinStrip::setFrameColour(QColor colour) {
    m_frameColour = colour;
    update(frameRect(m_chosen));
}

void SkinStrip::scrollTo(int column) {
    move(-std::max(0, column) * kSkinColumnWidth, 0);
}

int SkinStrip::firstShownColumn() const {
    return -x() / kSkinColumnWidth;
}

int SkinStrip::columnAt(int x) {
    return x / kSkinColumnWidth;
}

QRect SkinStrip::frameRect(int column) {
    const int x0 = column * kSkinColumnWidth;
    return QRect(QPoint(x0 + kSkinFrameLeft, kSkinFrameTop),
                 QPoint(x0 + kSkinFrameRight - 1, kSkinFrameBottom - 1));
}

void SkinStrip::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.setPen(Qt::black);
    const int first = std::max(0, event->rect().left() / kSkinColumnWidth);
    const int last = std::min(count() - 1, event->rect().right() / kSkinColumnWidth);
    for (int c = first; c <= last; ++c) {
        const SkinColumn& column = m_columns[static_cast<size_t>(c)];
        const int x0 = c * kSkinColumnWidth;
        // A column keeps to its own width: an oversized preview or a long
        // name is cut rather than drawn over its neighbour.
        painter.save();
        painter.setClipRect(QRect(x0, 0, kSkinColumnWidth, height()), Qt::IntersectClip);
        if (!column.preview.isNull()) {
            painter.drawImage(QPoint(x0, 0) + kSkinPreviewAt, column.preview);
        }
        writeCentred(painter, x0, kSkinNameTop, column.name);
        writeCentred(painter, x0, kSkinAuthorTop, column.author.left(kSkinAuthorMaxLength));
        painter.restore();
    }
    if (m_chosen < count()) {
        drawOutline(painter, frameRect(m_chosen), m_frameColour);
    }
    if (m_focusFrame.shown()) {
        // Round the part of the strip in view.
        FocusFrame::paint(painter, QRect(-x(), 0, parentWidget()->width(), height()));
    }
}

QString SkinStrip::accessibleItemName(int item) const {
    const SkinColumn& column = m_columns[static_cast<size_t>(item)];
    return column.author.isEmpty() ? column.name
                                   : column.name + QStringLiteral(", ") + column.author;
}

QRect SkinStrip::accessibleItemRect(int item) const {
    return QRect(item * kSkinColumnWidth, 0, kSkinColumnWidth, height());
}

void SkinStrip::keyPressEvent(QKeyEvent* event) {
    int column = -1;
    switch (event->key()) {
        case Qt::Key_Left:
            column = m_chosen - 1;
            break;
        case Qt::Key_Right:
            column = m_chosen + 1;
            break;
        case Qt::Key_Home:
            column = 0;
            break;
        case Qt::Key_End:
            column = count() - 1;
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
    if (m_focusFrame.keyUsed()) {
        update();
    }
    if (column >= 0 && column < count() && column != m_chosen) {
        choose(column);
        emit chosenByKey(column);
    }
}

void SkinStrip::focusInEvent(QFocusEvent* event) {
    if (m_focusFrame.focusIn(event)) {
        update();
    }
    QWidget::focusInEvent(event);
    announceCurrentItem(this);
}

void SkinStrip::focusOutEvent(QFocusEvent* event) {
    if (m_focusFrame.focusOut()) {
        update();
    }
    QWidget::focusOutEvent(event);
}

void SkinStrip::mousePressEvent(QMouseEvent* event) {
    // Any button; a press right of the last column changes nothing.
    const int x = event->position().toPoint().x();
    if (x >= 0) {
        choose(columnAt(x));
    }
}

void SkinStrip::wheelEvent(QWheelEvent* event) {
    event->accept();
    // The strip runs sideways: a wheel turned down, like one tilted right,
    // moves on to the later columns.
    const QPoint delta = event->angleDelta();
    const int notches = m_wheel.take(delta.y() != 0 ? delta.y() : delta.x());
    if (notches != 0) {
        emit wheelTurned(notches);
    }
}

}  // namespace tavora
