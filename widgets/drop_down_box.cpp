/*
 * Replaces QComboBox's own popup with a list window the box owns and draws. showPopup opens the
 * DropDownList, which places itself from the box's drop area, row height and maxVisibleItems,
 * keeps a marked row that follows the mouse and the arrow keys, and scrolls through a skinned
 * ScrollBar whose position is the first row in view. Choosing hides the list before the box makes
 * the row current and emits activated and textActivated; closing any other way leaves the current
 * item as it was.
 */
#include "widgets/drop_down_box.h"

#include <QPalette>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "widgets/scroll_bar.h"

namespace tavora {
namespace {

constexpr int kOutline = 1;     // the black line around the list
constexpr int kBarWidth = 16;   // the scroll bar beside the rows
constexpr int kTextIndent = 2;  // from a row's left edge to its text

}  // namespace

// The dropped-down list: a borderless popup window of white rows. Rows are
// counted from the top of the whole list; the scroll bar's position is the
// first row in view.
class DropDownList : public QWidget {
public:
    // As a child of the box with Qt::Popup, the list is a separate top-level window that is
    // deleted along with the box, and while it shows it gets the mouse even for presses outside
    // it.
    explicit DropDownList(DropDownBox& box)
        : QWidget(&box, Qt::Popup | Qt::FramelessWindowHint), m_box(box) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        // The press that closes the list by landing outside it does nothing
        // else, so a click beside the list never reaches what lies under it.
        setAttribute(Qt::WA_NoMouseReplay);
        setMouseTracking(true);
        m_bar = new ScrollBar(this);
        m_bar->setMinimum(0);
        m_bar->hide();
        connect(m_bar, &ScrollBar::positionChanged, this, [this] { update(); });
    }

    ScrollBar* bar() const { return m_bar; }
    int marked() const { return m_marked; }
    int first() const { return m_bar->isHidden() ? 0 : m_bar->position(); }

    void open() {
        const int count = m_box.count();
        // At least one row and no more than there are items: with maxVisibleItems 10, 25 items
        // show 10 rows and 3 items show 3.
        m_shownRows = std::clamp(m_box.maxVisibleItems(), 1, std::max(1, count));
        const QRect area = m_box.dropArea();
        const int rowsHeight = m_shownRows * m_box.rowHeight();
        // Directly below the area and as wide, its height is the rows plus the outline above and
        // below: 10 rows of 13 pixels make a window 132 high.
        setGeometry(area.left(), area.bottom() + 1, area.width(), rowsHeight + 2 * kOutline);
        if (count > m_shownRows) {
            m_bar->setGeometry(width() - kOutline - kBarWidth, kOutline, kBarWidth, rowsHeight);
            // The bar runs from the first page to the last: 25 items in 10 rows give positions 0
            // to 15, and a page step of 9 keeps one row of the old page in view.
            m_bar->setMaximum(count - m_shownRows);
            m_bar->setLargeChange(m_shownRows - 1);
            m_bar->setSmallChange(1);
            m_bar->setSmallChangeMaximum(1);
            m_bar->setPosition(0);
            m_bar->show();
        } else {
            m_bar->setPosition(0);
            m_bar->hide();
        }
        // The mark starts on the current item (-1 when there is none) and is scrolled into view
        // before the window shows.
        m_marked = m_box.currentIndex();
        showMarked();
        show();
        setFocus();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setFont(m_box.font());
        const QFontMetrics metrics(m_box.font());
        const int count = m_box.count();
        const int textWidth = rowsArea().width() - 2 * kTextIndent;
        for (int i = 0; i < m_shownRows && first() + i < count; ++i) {
            const int row = first() + i;
            const QRect place = rowRect(row);
            const QString text = metrics.elidedText(m_box.itemText(row), Qt::ElideRight, textWidth);
            painter.drawText(place.adjusted(kTextIndent, 0, -kTextIndent, 0),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
            // The mark is a frame in the mark colour over the row; the pen goes back to black for
            // the text of the rows after it.
            if (row == m_marked) {
                painter.setPen(m_box.markColour());
                painter.drawRect(place.adjusted(0, 0, -1, -1));
                painter.setPen(Qt::black);
            }
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        const int row = rowAt(event->position().toPoint());
        if (row >= 0 && row != m_marked) {
            m_marked = row;
            update();
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (!rect().contains(event->position().toPoint())) {
            hide();  // a press outside closes the list, changing nothing
            return;
        }
        mouseMoveEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        // Only the left button chooses, and a release outside the rows chooses nothing.
        if (event->button() != Qt::LeftButton) {
            return;
        }
        const int row = rowAt(event->position().toPoint());
        if (row >= 0) {
            choose(row);
        }
    }

    void wheelEvent(QWheelEvent* event) override {
        event->accept();
        if (!m_bar->isHidden()) {
            m_bar->turnWheel(event);
        }
    }

    // Choosing while no row is marked (-1) only closes the list.
    void keyPressEvent(QKeyEvent* event) override {
        const bool alt = event->modifiers().testFlag(Qt::AltModifier);
        switch (event->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
                if (alt) {
                    choose(m_marked);
                } else {
                    moveMark(event->key() == Qt::Key_Down ? 1 : -1);
                }
                break;
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_F4:
                choose(m_marked);
                break;
            case Qt::Key_Escape:
                hide();
                break;
            default:
                break;  // no other key does anything while the list is down
        }
        event->accept();
    }

private:
    QRect rowsArea() const {
        const int barWidth = m_bar->isHidden() ? 0 : kBarWidth;
        return QRect(kOutline, kOutline, width() - 2 * kOutline - barWidth,
                     m_shownRows * m_box.rowHeight());
    }

    // With rows of 13, first row 5 and row 7, the top is 1 + 2 × 13 = 27.
    QRect rowRect(int row) const {
        const QRect area = rowsArea();
        return QRect(area.left(), area.top() + (row - first()) * m_box.rowHeight(), area.width(),
                     m_box.rowHeight());
    }

    // The row under a point of the list, or -1 where there is none.
    int rowAt(QPoint at) const {
        const QRect area = rowsArea();
        if (!area.contains(at)) {
            return -1;
        }
        // At y 30 with rows of 13, (30 - 1) / 13 = 2, so the row is first() + 2.
        const int row = first() + (at.y() - area.top()) / m_box.rowHeight();
        return row < m_box.count() ? row : -1;
    }

    void moveMark(int by) {
        // Held between the first and last item; from no mark (-1), either arrow marks row 0.
        const int row = std::clamp(m_marked + by, 0, std::max(0, m_box.count() - 1));
        if (row != m_marked) {
            m_marked = row;
            showMarked();
            update();
        }
    }

    // Scrolls the least that brings the marked row into view.
    void showMarked() {
        if (m_bar->isHidden() || m_marked < 0) {
            return;
        }
        // With 10 rows shown at position 0, marking row 14 scrolls to 5, making it the bottom row;
        // a row above the view becomes the top row.
        if (m_marked < m_bar->position()) {
            m_bar->setPosition(m_marked);
        } else if (m_marked >= m_bar->position() + m_shownRows) {
            m_bar->setPosition(m_marked - m_shownRows + 1);
        }
    }

    void choose(int row) {
        // Hidden first, so the box's signals are sent with the list already closed; a row out of
        // range just closes it.
        hide();
        if (row >= 0 && row < m_box.count()) {
            m_box.choose(row);
        }
    }

    DropDownBox& m_box;
    ScrollBar* m_bar;
    int m_shownRows = 1;
    int m_marked = -1;
};

DropDownBox::DropDownBox(QWidget* parent) : QComboBox(parent), m_list(new DropDownList(*this)) {
    setEditable(false);
}

DropDownBox::~DropDownBox() = default;

void DropDownBox::setDropArea(std::function<QRect()> area) {
    m_dropArea = std::move(area);
}

QRect DropDownBox::dropArea() const {
    if (m_dropArea) {
        return m_dropArea();
    }
    // Unset, it is the box's own rectangle in screen coordinates, since the list is a top-level
    // window placed on the screen.
    return QRect(mapToGlobal(QPoint(0, 0)), size());
}

void DropDownBox::setRowHeight(int height) {
    // Never below 1, since the list divides by it to find the row under a point.
    m_rowHeight = std::max(1, height);
}

void DropDownBox::setMarkColour(QColor colour) {
    m_markColour = colour;
    m_list->update();
}

void DropDownBox::setScrollPictures(SkinPicture up, SkinPicture down, SkinPicture slider) {
    m_list->bar()->setPictures(std::move(up), std::move(down), std::move(slider));
}

void DropDownBox::showPopup() {
    // An empty box drops nothing, and QComboBox's own popup is never shown.
    if (count() > 0) {
        m_list->open();
    }
}

void DropDownBox::hidePopup() {
    m_list->hide();
}

bool DropDownBox::isListShown() const {
    return m_list->isVisible();
}

QWidget* DropDownBox::listWindow() const {
    return m_list;
}

ScrollBar* DropDownBox::listScrollBar() const {
    return m_list->bar();
}

int DropDownBox::markedRow() const {
    return m_list->marked();
}

int DropDownBox::firstShownRow() const {
    return m_list->first();
}

void DropDownBox::choose(int row) {
    // setCurrentIndex signals a change only when the row differs, but activated and textActivated
    // follow every choice, even of the row already current.
    setCurrentIndex(row);
    emit activated(row);
    emit textActivated(itemText(row));
}

QWidget* makeBoxPanel(QWidget* parent, QRect place) {
    // The white fills the panel itself, and its children take the palette from it.
    auto* panel = new QWidget(parent);
    panel->setGeometry(place);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Button, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    white.setColor(QPalette::ButtonText, Qt::black);
    panel->setPalette(white);
    return panel;
}

}  // namespace tavora
