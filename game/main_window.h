#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <array>

#include "look/skin_picture.h"
#include "model/board_play.h"
#include "model/texts.h"

class QLabel;
class QTimer;

namespace tavora {

class ImageView;
class SkinLabel;
class WindowPlace;

// The main window: a borderless 900 x 746 window drawn from skin pictures,
// with its own title strip, three small buttons, the menu strip and the board
// panel holding the grid and the information labels. It only reports what
// the user does; the program decides what happens.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    WindowPlace& place() { return *m_place; }

    // Skin pictures of the window (background, board panel, English menu
    // strip, English information panel).
    void setPictures(const SkinPicture& background, const SkinPicture& board,
                     const SkinPicture& menuStrip, const SkinPicture& englishPanel);
    void setGridImage(const QImage& grid);
    void setBoardPanelVisible(bool visible);
    bool isBoardPanelVisible() const;
    // English shows the English menu strip and information panel.
    void setEnglishPanelsVisible(bool visible);
    void setButtonHints(const QString& help, const QString& minimise, const QString& close);
    void setBoardCaption(const QString& caption);
    void setLabels(const BoardLabels& labels);
    void setTimeLabels(const QString& time);
    // What the labels show (the English player label in playerEnglish).
    BoardLabels labels() const;

    // A solved board's time, for a few seconds beside the board caption; it
    // asks for no click and gives way to the next. Its frame takes the
    // skin's frame colour. A screen reader reads it as the line's name.
    void showSolveNote(const QString& text);
    void setSolveNoteColour(QColor frame);
    // The note on show, or empty.
    QString solveNote() const;
    QWidget* solveNoteLine() const;

    // What screen readers call the window and its controls; the board
    // panel's values are read with their headings ("Gracz: Ala").
    void setAccessibleNames(const AccessibleNames& names);
    // Puts a text on the status line a screen reader announces, even when
    // the words are the same as before.
    void announce(const QString& text);
    QWidget* statusLine() const;

    // Controls by their roles, for tests and for the end-to-end driver.
    QWidget* boardPanel() const;
    QWidget* gridImage() const;

signals:
    void helpRequested();
    // F3: the personal records.
    void recordsRequested();
    void minimiseRequested();
    // The window was minimised (true) or came back from it (false), by the
    // minimise button or by the window manager.
    void minimisedChanged(bool minimised);
    void closeRequested();  // the close button, or a close request of the window system
    void menuStripClicked(int page);
    void menuStripHovered(int page);
    void backgroundPressed();
    void titleDragStarted();
    void titleDragged(QPoint delta);
    // A text was put on the status line for screen readers to announce.
    void statusAnnounced(const QString& text);
    // Any key the window does not use itself (all but F1 and Alt+F4), Tab
    // included; whoever uses it accepts it.
    void keyPressed(QKeyEvent* event);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab are keys of the game here, not a move of the focus.
    bool focusNextPrevChild(bool next) override;

private:
    void styleSolveNote();
    void nameValues();

    void onTitlePressed(QMouseEvent* event);
    void onTitleMoved(QMouseEvent* event);

    WindowPlace* m_place;
    bool m_dragging = false;
    bool m_minimised = false;
    QPoint m_dragLast;

    ImageView* m_background;
    SkinLabel* m_titleStrip;
    SkinLabel* m_help;
    SkinLabel* m_minimise;
    SkinLabel* m_close;
    QWidget* m_englishMenu;
    ImageView* m_englishMenuImage;
    QWidget* m_boardPanel;
    ImageView* m_boardImage;
    SkinLabel* m_boardCaption;
    SkinLabel* m_player;
    SkinLabel* m_package;
    SkinLabel* m_round;
    SkinLabel* m_time;
    QWidget* m_gridFrame;
    ImageView* m_grid;
    QWidget* m_englishPanel;
    ImageView* m_englishPanelImage;
    SkinLabel* m_playerEnglish;
    SkinLabel* m_packageEnglish;
    SkinLabel* m_roundEnglish;
    SkinLabel* m_timeEnglish;
    // Dark writing on a light field, which reads on every skin's board
    // panel, framed in the skin's colour.
    QLabel* m_solveNote;
    QColor m_solveNoteFrame = Qt::black;
    QColor m_solveNoteStyled;  // the frame of the style sheet set; invalid before the first
    QTimer* m_solveNoteTimer;
    SkinLabel* m_status;
    std::array<SkinLabel*, 4> m_menuEntries{};  // game and help, Polish then English
    AccessibleNames m_names;
};

}  // namespace tavora
