#pragma once

#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QRect>
#include <functional>

#include "look/skin_picture.h"

namespace tavora {

class DropDownList;
class ScrollBar;

// A list box to choose from (no typing) whose dropped-down list the program
// draws itself, so that it matches the skin rather than the system: white,
// black text inside a black outline, the marked row framed in the mark
// colour, and the skinned scroll bar when there are more rows than show.
// The list always drops straight below the box, or below the area the owner
// names, exactly as wide, showing up to maxVisibleItems() rows.
//
// The closed box keeps a list box's ways: its arrow keys and the wheel
// change the current item; a left click, F4 or Alt+Down drop the list. In the
// dropped list the row under the mouse is marked and the left button let go
// over it chooses it; Up and Down move the mark, Enter (or F4, Alt+Up,
// Alt+Down) chooses it, Escape or a press outside closes the list without a
// change; each notch of the wheel scrolls one row.
class DropDownBox : public QComboBox {
    Q_OBJECT
public:
    explicit DropDownBox(QWidget* parent = nullptr);
    ~DropDownBox() override;

    // The area, in screen coordinates, that the list drops below and takes
    // its width from. Unset, it is the box itself. An owner that keeps its
    // window's place names it from there.
    void setDropArea(std::function<QRect()> area);
    QRect dropArea() const;

    void setRowHeight(int height);
    int rowHeight() const { return m_rowHeight; }
    void setMarkColour(QColor colour);
    QColor markColour() const { return m_markColour; }
    // The pictures of the list's scroll bar (see ScrollBar).
    void setScrollPictures(SkinPicture up, SkinPicture down, SkinPicture slider);

    void showPopup() override;
    void hidePopup() override;
    bool isListShown() const;

    // The dropped list by its parts, for tests.
    QWidget* listWindow() const;
    ScrollBar* listScrollBar() const;
    int markedRow() const;
    // The first row in view while the list is dropped.
    int firstShownRow() const;

private:
    friend class DropDownList;
    // The list chose `row`: it becomes the current item, as a user's choice.
    void choose(int row);

    DropDownList* m_list;
    std::function<QRect()> m_dropArea;
    int m_rowHeight = 13;
    QColor m_markColour = Qt::black;
};

// The white panel a box sits in on a skinned window, smaller than the box so
// that it cuts off the box's frame and its own arrow (the window's picture
// draws the arrow). Its palette, white with black text, suits the box too.
QWidget* makeBoxPanel(QWidget* parent, QRect place);

}  // namespace tavora
