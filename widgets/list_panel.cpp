/*
 * Builds a scrolled list from two white panels on the owner: one clips a ListSurface, and the
 * other holds a ScrollBar that shows only when there are more rows than fit. Rows come as texts or
 * as a count with a RowPainter. The surface paints only the rows in view, shifted by the bar's
 * position times the row height, and hands mouse, key and wheel input back to ListPanel. After new
 * rows, drawList or showFromTop resets the frames and the scrolling; showFromTop also selects and
 * frames row 0.
 */
#include "widgets/list_panel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "widgets/accessibility.h"
#include "widgets/focus_frame.h"
#include "widgets/scroll_bar.h"
#include "widgets/skin_label.h"
#include "widgets/widget_layout.h"

namespace tavora {

// The drawing surface. It covers the clipping panel and paints the rows
// that are in view at the panel's scroll offset, so a list of any length
// costs no more than the panel it shows through. It takes the keyboard
// with Tab, and shows its rows to screen readers.
class ListSurface : public QWidget, public AccessibleItems {
public:
    // The surface stays as large as the clipping panel and scrolls by painting at an offset, not
    // by moving.
    ListSurface(QWidget* parent, ListPanel& panel) : QWidget(parent), m_panel(panel) {
        setAccessibleRole(this, QAccessible::List);
        setGeometry(parent->rect());
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFont(captionFont());
        setFocusPolicy(Qt::TabFocus);
    }

    // Pixels scrolled, the bar's position times the row height, set in showScrollPosition.
    int offset = 0;
    FocusFrame focusFrame;

    int accessibleItemCount() const override { return m_panel.count(); }
    QString accessibleItemName(int item) const override { return m_panel.rowName(item); }
    QRect accessibleItemRect(int item) const override {
        // In the surface's coordinates: with rows of 16 and an offset of 32, item 3 lies from y
        // 16.
        return QRect(0, item * m_panel.layout().rowHeight - offset, width(),
                     m_panel.layout().rowHeight);
    }
    int accessibleCurrentItem() const override {
        return m_panel.count() > 0 ? m_panel.selected() : -1;
    }

protected:
    // The painter and the update rect are shifted so the panel paints in list coordinates; the
    // transform is reset so the focus frame lies on the surface's visible edge.
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.translate(0, -offset);
        m_panel.paintSurface(painter, event->rect().translated(0, offset));
        painter.resetTransform();
        if (focusFrame.shown()) {
            FocusFrame::paint(painter, rect());
        }
    }
    void keyPressEvent(QKeyEvent* event) override {
        // Keys the panel does not use, such as Tab, go on to QWidget, so the focus can still move
        // away.
        if (!m_panel.pressKey(event->key())) {
            QWidget::keyPressEvent(event);
            return;
        }
        event->accept();
        // A key the list used shows the frame even when the focus came without Tab.
        if (focusFrame.keyUsed()) {
            update();
        }
    }
    void focusInEvent(QFocusEvent* event) override {
        if (focusFrame.focusIn(event)) {
            update();
        }
        QWidget::focusInEvent(event);
        announceCurrentItem(this);
    }
    void focusOutEvent(QFocusEvent* event) override {
        if (focusFrame.focusOut()) {
            update();
        }
        QWidget::focusOutEvent(event);
    }
    void mousePressEvent(QMouseEvent* event) override {
        // Any button selects; adding the offset turns the surface's y into a y in the whole list.
        m_panel.pressAt(event->position().toPoint().y() + offset);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        m_panel.pressAt(event->position().toPoint().y() + offset);
        // Any button selects, but only the left one double-clicks.
        if (event->button() == Qt::LeftButton) {
            emit m_panel.surfaceDoubleClicked();
        }
    }
    void wheelEvent(QWheelEvent* event) override { m_panel.turnWheel(event); }

private:
    ListPanel& m_panel;
};

namespace {

QWidget* makeWhitePanel(QWidget* parent, QRect geometry) {
    auto* panel = new QWidget(parent);
    panel->setGeometry(geometry);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);
    return panel;
}

// A one-pixel outline covering the rectangle's edge pixels.
void drawFrame(QPainter& painter, QRect rect, QColor colour) {
    if (rect.isEmpty()) {
        return;
    }
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), colour);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), colour);
}

}  // namespace

// A negative frameRight is counted from the surface's right edge (see frameRect); with frameTop 1
// and frameBottom of a row height plus one, the frame runs from one pixel below the row's top to
// the first pixel of the next row.
ListPanelLayout textListLayout(QRect clip, QRect bar) {
    ListPanelLayout layout;
    layout.clip = clip;
    layout.bar = bar;
    layout.rowHeight = kTextRowHeight;
    layout.visibleRows = kTextVisibleRows;
    layout.hitOffset = kTextTop;
    layout.frameLeft = 1;
    layout.frameTop = 1;
    layout.frameRight = -2;
    layout.frameBottom = kTextRowHeight + 1;
    return layout;
}

// A positive frameRight is an x of its own, so the piece-set frame ends at x 199 whatever the
// surface's width.
ListPanelLayout pieceSetListLayout(QRect clip, QRect bar) {
    ListPanelLayout layout;
    layout.clip = clip;
    layout.bar = bar;
    layout.rowHeight = kPieceSetRowHeight;
    layout.visibleRows = kPieceSetVisibleRows;
    layout.hitOffset = 0;
    layout.frameLeft = 2;
    layout.frameTop = 1;
    layout.frameRight = 200;
    layout.frameBottom = kPieceSetRowHeight - 2;
    return layout;
}

ListPanel::ListPanel(QWidget* owner, const ListPanelLayout& layout)
    : QObject(owner), m_layout(layout) {
    // The clip panel cuts off the surface; the bar panel waits hidden until setupScrollBar needs
    // it.
    m_clip = makeWhitePanel(owner, layout.clip);
    m_surface = new ListSurface(m_clip, *this);
    m_barPanel = makeWhitePanel(owner, layout.bar);
    m_scrollBar = new ScrollBar(m_barPanel, QRect(QPoint(0, 0), layout.bar.size()));
    m_scrollBar->setMinimum(0);
    m_barPanel->hide();

    connect(m_scrollBar, &ScrollBar::positionChanged, this, &ListPanel::showScrollPosition);
}

void ListPanel::setScrollPictures(const SkinPicture& up, const SkinPicture& down,
                                  const SkinPicture& slider) {
    m_scrollBar->setPictures(up, down, slider);
}

void ListPanel::setTextRows(QStringList texts) {
    // Names are cleared because rowName reads them only when there are no texts.
    m_texts = std::move(texts);
    m_names.clear();
    m_count = static_cast<int>(m_texts.size());
    // Each row's text is drawn kTextLeft in and kTextTop down from the row's top, on one line, in
    // the surface's caption font.
    m_painter = [this](QPainter& painter, int row, int top) {
        painter.setPen(Qt::black);
        const int width = m_surface->width() - kTextLeft;
        painter.drawText(QRect(kTextLeft, top + kTextTop, width, m_layout.rowHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         m_texts[static_cast<qsizetype>(row)]);
    };
    m_surface->update();
    announceItemsChanged(m_surface);
}

void ListPanel::setRows(int count, RowPainter painter, QStringList names) {
    m_texts.clear();
    m_names = std::move(names);
    m_count = std::max(0, count);
    m_painter = std::move(painter);
    m_surface->update();
    announceItemsChanged(m_surface);
}

QString ListPanel::rowName(int row) const {
    const QStringList& names = m_texts.isEmpty() ? m_names : m_texts;
    // A row outside the list has an empty name, as QStringList::value gives.
    return names.value(row);
}

void ListPanel::setAccessibleName(const QString& name) {
    m_surface->setAccessibleName(name);
}

bool ListPanel::pressKey(int key) {
    // A page keeps one row of the old view: with 10 rows shown, PageDown from row 3 goes to row 7
    // in a list of 8 and to row 12 in a list of 30.
    const int page = std::max(1, m_layout.visibleRows - 1);
    switch (key) {
        case Qt::Key_Down:
            selectNext();
            return true;
        case Qt::Key_Up:
            selectPrevious();
            return true;
        case Qt::Key_PageDown:
            select(std::min(m_count - 1, m_selected + page));
            scrollToShow(m_selected);
            return true;
        case Qt::Key_PageUp:
            select(std::max(0, m_selected - page));
            scrollToShow(m_selected);
            return true;
        case Qt::Key_Home:
            select(0);
            scrollToShow(m_selected);
            return true;
        case Qt::Key_End:
            // An empty list selects -1, which select ignores; each of these keys still counts as
            // used.
            select(m_count - 1);
            scrollToShow(m_selected);
            return true;
        default:
            return false;
    }
}

void ListPanel::drawList() {
    // Clears every frame, the selected row's too, and scrolls back to the top; the selection
    // itself stays.
    m_framed.clear();
    m_surface->update();
    setupScrollBar(m_layout.visibleRows, m_count, 0);
}

void ListPanel::frameRow(int row) {
    m_framed.insert(row);
    updateRow(row);
}

void ListPanel::unframeRow(int row) {
    m_framed.erase(row);
    updateRow(row);
}

void ListPanel::setFrameColour(QColor colour) {
    m_frameColour = colour;
    m_surface->update();
}

void ListPanel::setupScrollBar(int visibleRows, int count, int position) {
    if (visibleRows < count) {
        // With 10 rows shown of 25, positions run 0 to 15, a page is 9 and the small step 8.
        m_scrollBar->setMaximum(count - visibleRows);
        m_scrollBar->setLargeChange(visibleRows - 1);
        m_scrollBar->setSmallChange(visibleRows - 2);
        m_scrollBar->setSmallChangeMaximum(kListSmallChangeMaximum);
        m_scrollBar->setPosition(position);
        m_barPanel->show();
    } else {
        m_scrollBar->setPosition(0);
        m_barPanel->hide();
    }
}

void ListPanel::showFromTop() {
    // Set before drawList clears the frames, so frameRow then frames only row 0.
    m_selected = 0;
    drawList();
    frameRow(0);
    emit selectionChanged(m_selected);
}

void ListPanel::select(int row) {
    // A row out of range changes nothing and sends nothing; the same row again is still signalled
    // and announced.
    if (row < 0 || row >= m_count) {
        return;
    }
    unframeRow(m_selected);
    m_selected = row;
    frameRow(m_selected);
    emit selectionChanged(m_selected);
    announceCurrentItem(m_surface);
}

void ListPanel::scrollToShow(int row) {
    if (m_barPanel->isHidden()) {
        return;  // every row is in view
    }
    const int position = m_scrollBar->position();
    // Scrolls the least: with 10 rows shown at position 0, row 14 brings position 5.
    if (row < position) {
        m_scrollBar->setPosition(row);
    } else if (row > position + m_layout.visibleRows - 1) {
        m_scrollBar->setPosition(row - m_layout.visibleRows + 1);
    }
}

bool ListPanel::selectNext() {
    if (m_selected >= m_count - 1) {
        return false;
    }
    select(m_selected + 1);
    // Scrolls one row when the new selection falls just below the view.
    const int position = m_scrollBar->position();
    if (position + m_layout.visibleRows - 1 < m_selected) {
        m_scrollBar->setPosition(position + 1);
    }
    return true;
}

bool ListPanel::selectPrevious() {
    if (m_selected <= 0) {
        return false;
    }
    select(m_selected - 1);
    const int position = m_scrollBar->position();
    if (m_selected < position) {
        m_scrollBar->setPosition(position - 1);
    }
    return true;
}

int ListPanel::rowAt(int surfaceY) const {
    // Integer division truncates towards zero: the two pixels above the
    // first text row still count as row 0.
    return (surfaceY - m_layout.hitOffset) / m_layout.rowHeight;
}

QRect ListPanel::frameRect(int row) const {
    // A QRect made from two corners includes both, hence the -1s: with the text layout, a surface
    // 150 wide and rows of 16, row 2's frame spans x 1 to 147 and y 33 to 48.
    const int top = row * m_layout.rowHeight;
    const int right =
        m_layout.frameRight > 0 ? m_layout.frameRight : m_surface->width() + m_layout.frameRight;
    return QRect(QPoint(m_layout.frameLeft, top + m_layout.frameTop),
                 QPoint(right - 1, top + m_layout.frameBottom - 1));
}

int ListPanel::scrollOffset() const {
    return static_cast<const ListSurface*>(m_surface)->offset;
}

void ListPanel::paintSurface(QPainter& painter, QRect visible) const {
    // visible is in list coordinates: with rows of 16 and y 40 to 90 in view, rows 1 to 6 are
    // painted, kept within the count.
    painter.fillRect(visible, Qt::white);
    const int rowHeight = m_layout.rowHeight;
    // A row's text may reach into its neighbours, so one more row is painted
    // on either side; the painter is clipped to what needs painting anyway.
    const int first = std::max(0, visible.top() / rowHeight - 1);
    const int last = std::min(m_count - 1, visible.bottom() / rowHeight + 1);
    if (m_painter) {
        for (int row = first; row <= last; ++row) {
            m_painter(painter, row, row * rowHeight);
        }
    }
    // Frames come after all rows, so no neighbour's text covers them; the painter's clip leaves
    // out those out of view.
    for (const int row : m_framed) {
        drawFrame(painter, frameRect(row), m_frameColour);
    }
}

void ListPanel::pressAt(int surfaceY) {
    const int row = rowAt(surfaceY);
    // A negative row from a press above the list goes on to select, which ignores it.
    if (row < m_count) {
        select(row);
    }
}

void ListPanel::turnWheel(QWheelEvent* event) {
    // The wheel scrolls through the bar, so it goes no further than the bar
    // does; with every row in view there is nothing to scroll.
    if (m_barPanel->isHidden()) {
        // Ignored, the wheel goes on to the surface's parent widgets.
        event->ignore();
        return;
    }
    event->accept();
    m_scrollBar->turnWheel(event);
}

void ListPanel::showScrollPosition(int position) {
    // Position 3 with rows of 16 puts the offset at 48, and the whole surface is repainted.
    static_cast<ListSurface*>(m_surface)->offset = position * m_layout.rowHeight;
    m_surface->update();
}

void ListPanel::updateRow(int row) {
    // From list to surface coordinates, with a pixel spare on each side.
    m_surface->update(frameRect(row).translated(0, -scrollOffset()).adjusted(-1, -1, 1, 1));
}

}  // namespace tavora
