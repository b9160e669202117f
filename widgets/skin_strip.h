#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

#include "widgets/accessibility.h"
#include "widgets/focus_frame.h"
#include "widgets/wheel_notches.h"

namespace tavora {

// What a column of the skin strip shows.
struct SkinColumn {
    QImage preview;  // drawn unscaled; may be null
    QString name;
    QString author;  // only its first 20 characters are shown
};

// The skins of the settings window side by side, one 140-pixel column each:
// the preview, the name and the author on white, and a one-pixel frame
// around the chosen column. A name or author too wide for its column is
// shortened at its end. The strip is as wide as its columns (and at
// least as wide as the viewport it lies in), so every column can be shown
// and chosen; the owner scrolls it by whole columns.
//
// A press of any mouse button on a column chooses it; a press right of the
// last column changes nothing. The mouse wheel is reported, for the owner to
// scroll by. The strip takes the keyboard with Tab (never with a click):
// Left and Right choose the column beside, Home and End the first and the
// last, reported for the owner to bring into view. To screen readers it is
// a list of the skins' names.
class SkinStrip : public QWidget, public AccessibleItems {
    Q_OBJECT
public:
    // Made inside `viewport`, at its left edge.
    explicit SkinStrip(QWidget* viewport);

    void setColumns(std::vector<SkinColumn> columns);
    int count() const { return static_cast<int>(m_columns.size()); }

    // Moves the frame to `column`; columns outside the strip are ignored.
    void choose(int column);
    int chosen() const { return m_chosen; }
    // The colour of the frame; taken by the owner when it is shown.
    void setFrameColour(QColor colour);
    QColor frameColour() const { return m_frameColour; }

    // Puts `column` at the viewport's left edge.
    void scrollTo(int column);
    int firstShownColumn() const;

    // The column under strip coordinate x (which may lie past the last one).
    static int columnAt(int x);

    // AccessibleItems
    int accessibleItemCount() const override { return count(); }
    QString accessibleItemName(int item) const override;
    QRect accessibleItemRect(int item) const override;
    int accessibleCurrentItem() const override { return count() > 0 ? m_chosen : -1; }
    bool showsFocus() const { return m_focusFrame.shown(); }
    // The frame of a column, in strip coordinates.
    static QRect frameRect(int column);

signals:
    void chosenChanged(int column);
    // Whole notches of the mouse wheel (or a sideways wheel) over the strip:
    // positive towards the first columns, negative towards the last.
    void wheelTurned(int notches);
    // A key chose `column`; the owner brings it into view.
    void chosenByKey(int column);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    FocusFrame m_focusFrame;
    std::vector<SkinColumn> m_columns;
    int m_chosen = 0;
    QColor m_frameColour = Qt::black;
    WheelNotches m_wheel;
};

}  // namespace tavora
