#pragma once

#include <QDialog>
#include <QImage>
#include <QPolygon>
#include <functional>

#include "model/messages.h"

namespace tavora {

class ImageView;
class WindowPlace;
class WarningTextLabel;

// Geometry of the warning dialog, in window pixels.
inline constexpr QSize kWarningSize(308, 189);
inline constexpr QRect kWarningTextRect(80, 54, 193, 71);
inline constexpr QRect kWarningIconRect(24, 40, 40, 63);
inline constexpr QSize kWarningButtonSize(75, 30);
inline constexpr QPoint kWarningYesPlace(32, 135);
inline constexpr QPoint kWarningNoPlace(118, 135);
inline constexpr QPoint kWarningCancelPlace(204, 135);
inline constexpr QPoint kWarningClosePlace(150, 135);   // over the No button
inline constexpr QRgb kWarningTextColour = 0xff444444;  // RGB(68, 68, 68)
inline constexpr int kWarningTextPixelSize = 9;

// The window's rounded outline, corners cut unevenly (the upper left is the
// smallest); filled odd-even.
QPolygon warningOutline();

// The program's own message box: a small borderless window drawn from
// built-in pictures (not the skin's) in Polish or English, with an icon, a
// few lines of text and either one Close button or Yes, No and Cancel.
//
// Keys, each only while its button shows, Shift or not: T Yes, N No,
// A Cancel, Z or Enter Close. Escape does nothing. A close request of the
// window system closes it with the answer No, which is also the answer
// before any button is pressed, so a message never traps the user.
//
// One instance lives for the whole run; each showing sets its pictures,
// buttons, text and icon again, in the language current at that moment.
class WarningDialog : public QDialog {
    Q_OBJECT
public:
    // Gives a built-in picture by name; a null picture leaves its place blank.
    using PictureLoader = std::function<QImage(const QString& name)>;

    // languageCode is asked at every showing: exactly "pl" is Polish, any
    // other code English. Pictures come from the program's built-in ones
    // unless a loader is given.
    explicit WarningDialog(std::function<QString()> languageCode, PictureLoader pictures = {},
                           QWidget* parent = nullptr);
    ~WarningDialog() override;

    // Shows the message modally and returns the answer once it is closed.
    // A message that comes while another is still open gets a dialog of its
    // own on top, so neither is lost.
    WarningResult showWarning(WarningButtons buttons, WarningIcon icon, const QString& text);
    // The same without waiting: the answer is known once finished() is
    // emitted. For callers inside a running loop, and for tests.
    void openWarning(WarningButtons buttons, WarningIcon icon, const QString& text);

    // The answer of the last showing.
    WarningResult answer() const { return m_answer; }

    // The controls by their roles, for tests and the end-to-end driver.
    ImageView* button(WarningResult which) const;
    ImageView* background() const { return m_background; }
    ImageView* icon() const { return m_icon; }
    QWidget* textLabel() const;
    // The text as it is shown, carriage returns turned into line breaks.
    QString shownText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void prepare(WarningButtons buttons, WarningIcon icon, const QString& text);
    void answerWith(WarningResult result);
    void centreOnScreen();

    std::function<QString()> m_languageCode;
    PictureLoader m_pictures;
    WarningResult m_answer = WarningResult::No;
    WindowPlace* m_place;
    ImageView* m_background;
    WarningTextLabel* m_text;
    ImageView* m_icon;
    ImageView* m_yes;
    ImageView* m_no;
    ImageView* m_cancel;
    ImageView* m_close;
};

// Messages shown in the warning dialog.
class DialogMessages : public Messages {
public:
    explicit DialogMessages(WarningDialog& dialog) : m_dialog(dialog) {}
    WarningResult showWarning(const QString& text, WarningButtons buttons,
                              WarningIcon icon) override {
        return m_dialog.showWarning(buttons, icon, text);
    }

private:
    WarningDialog& m_dialog;
};

}  // namespace tavora
