#pragma once

#include <QColor>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <functional>
#include <set>

#include "look/skin_picture.h"

class QPainter;
class QWheelEvent;
class QWidget;

namespace tavora {

class ScrollBar;

// Where a list panel lies in its window and how its rows are measured.
struct ListPanelLayout {
    QRect clip;  // the white clipping panel the rows show through
    QRect bar;   // the white panel holding the scroll bar
    int rowHeight = 16;
    int visibleRows = 14;  // the rows the clipping panel shows whole
    int hitOffset = 2;     // row under y: (y - hitOffset) / rowHeight
    // The selection frame of row r: from (frameLeft, r * rowHeight +
    // frameTop) to (frameRight, r * rowHeight + frameBottom), right and
    // bottom exclusive. A frameRight of 0 or less counts from the surface's
    // right edge.
    int frameLeft = 1;
    int frameTop = 1;
    int frameRight = -2;
    int frameBottom = 17;
};

// The text lists of the new-player and continue windows: 16-pixel rows,
// 14 of them visible, framed from x = 1 to the width less 2.
ListPanelLayout textListLayout(QRect clip, QRect bar);
// The piece-set list of the settings window: 45-pixel rows, 3 visible,
// framed from x = 2 to 200.
ListPanelLayout pieceSetListLayout(QRect clip, QRect bar);

// A pick list drawn by the program so that it blends into the skin: rows
// painted on a white surface seen through a clipping panel, a skinned scroll
// bar beside it, and the selected row marked by a one-pixel frame.
//
// The surface is as long as the list, however long: rows are painted when
// they come into view, so every row can be shown and reached. Scrolling moves
// the surface up by whole rows: row `position` sits at the top.
//
// The owning window sets the rows, shows the list from the top when it is
// shown and passes its Up and Down keys on; the panel selects by mouse on its
// own (any button) and reports every change of the selection. The mouse
// wheel over the rows scrolls them a row a notch, as the bar would. The rows
// take the keyboard with Tab (never with a click, so a click leaves the
// focus where it was) and are a list of items to screen readers.
class ListPanel : public QObject {
    Q_OBJECT
public:
    // Paints row `row` with its top edge at surface y = `top`, on white.
    using RowPainter = std::function<void(QPainter& painter, int row, int top)>;

    // The panel's controls are made inside `owner`.
    ListPanel(QWidget* owner, const ListPanelLayout& layout);

    // The scroll bar's pictures: its two buttons and its slider, decoded
    // when the bar is first painted.
    void setScrollPictures(const SkinPicture& up, const SkinPicture& down,
                           const SkinPicture& slider);

    // Rows of text, each written at (8, top + 2) in black.
    void setTextRows(QStringList texts);
    // Rows painted by the owner; `names` are what screen readers say of them.
    void setRows(int count, RowPainter painter, QStringList names = {});
    int count() const { return m_count; }
    const QStringList& textRows() const { return m_texts; }
    // What a screen reader says of a row: its text, or the name given.
    QString rowName(int row) const;
    // What a screen reader calls the list.
    void setAccessibleName(const QString& name);

    // Paints every row anew (no frame stays) and sets the scroll bar up for
    // the list from the top.
    void drawList();
    void frameRow(int row);
    void unframeRow(int row);
    bool isFramed(int row) const { return m_framed.count(row) > 0; }
    // The colour of the frames: black unless the owner chooses another.
    void setFrameColour(QColor colour);
    QColor frameColour() const { return m_frameColour; }
    // More rows than fit: the bar shows and scrolls count - visibleRows rows,
    // starting at `position`. Otherwise the bar hides and the list is at the
    // top.
    void setupScrollBar(int visibleRows, int count, int position);

    // What a window does when it is shown: row 0 selected, the list drawn
    // from the top, row 0 framed (even in an empty list).
    void showFromTop();

    int selected() const { return m_selected; }
    // Moves the frame to `row`; rows outside the list are ignored.
    void select(int row);
    // Scrolls the least that brings `row` wholly into view.
    void scrollToShow(int row);
    // Down and Up: the selection moves by one row, and the list scrolls by at
    // most one row to follow it. False when there was nowhere to go.
    bool selectNext();
    bool selectPrevious();
    // The keys of the list while it has the keyboard: Up and Down as above,
    // Page Up and Page Down a page less one row, Home and End the first and
    // the last row. False for any other key.
    bool pressKey(int key);

    // The row under surface coordinate y (which may lie past the last row).
    int rowAt(int surfaceY) const;
    // The frame of a row, in surface coordinates.
    QRect frameRect(int row) const;

    // How far the surface is scrolled up, in pixels.
    int scrollOffset() const;
    const ListPanelLayout& layout() const { return m_layout; }

    // The controls by their roles, for the owner's layout and for tests.
    QWidget* clipPanel() const { return m_clip; }
    QWidget* surface() const { return m_surface; }
    QWidget* barPanel() const { return m_barPanel; }
    ScrollBar* scrollBar() const { return m_scrollBar; }

signals:
    void selectionChanged(int row);
    // A double click of the left button anywhere on the surface, after the
    // press selected.
    void surfaceDoubleClicked();

private:
    friend class ListSurface;
    void paintSurface(QPainter& painter, QRect visible) const;
    void pressAt(int surfaceY);
    void turnWheel(QWheelEvent* event);
    void showScrollPosition(int position);
    void updateRow(int row);

    ListPanelLayout m_layout;
    QWidget* m_clip;
    QWidget* m_surface;
    QWidget* m_barPanel;
    ScrollBar* m_scrollBar;

    int m_count = 0;
    QStringList m_texts;
    QStringList m_names;
    RowPainter m_painter;
    std::set<int> m_framed;
    QColor m_frameColour = Qt::black;
    int m_selected = 0;
};

}  // namespace tavora
