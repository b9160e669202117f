#pragma once

#include <QDialog>
#include <QPoint>
#include <functional>

#include "look/appearance.h"

class QKeyEvent;

namespace tavora {

class ImageView;
class Messages;
class Play;
class SkinLabel;
class Storage;
class WindowPlace;
struct ProgramState;

// What the dialog windows work with: the program's state and files, the
// message box, the course of play (to start a game or bring the interrupted
// one back), the skin's pictures, and the main window's place as the
// program keeps it.
struct DialogContext {
    ProgramState& state;
    Storage& storage;
    Messages& messages;
    Play& play;
    const Appearance& appearance;
    std::function<QPoint()> mainPlace;
};

// A borderless modal window drawn over one skin picture, opened at a fixed
// offset from the main window. Its picture follows the skin (and so the
// language, which is painted into it).
class SkinDialog : public QDialog {
    Q_OBJECT
public:
    WindowPlace& place() { return *m_place; }
    ImageView* background() const { return m_background; }

protected:
    SkinDialog(DialogContext& context, const QString& title, QSize size, SkinSlot picture,
               QWidget* parent);

    // Moves the window to the main window's place plus `offset`.
    void placeBesideMain(QPoint offset);
    // A transparent clickable area, with a hand cursor, over a button face
    // painted in the picture.
    SkinLabel* addButtonArea(QRect area, std::function<void()> action);
    // Closes the window and lets the pending window messages run, so it is
    // gone from the screen before anything else happens.
    void closeWindow();
    // Closes the window and brings back the game it interrupted.
    void closeAndShowBoard();
    // Sent to the message box in the language in force.
    void showMessage(const QString& text);
    const QString& languageCode() const;

    // Alt+F4 with Alt alone held.
    static bool isAltF4(const QKeyEvent* event);
    static bool isEnter(const QKeyEvent* event);

    DialogContext& m_context;

private:
    WindowPlace* m_place;
    ImageView* m_background;
};

}  // namespace tavora
