#include "ui/warning_dialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTextOption>

#include "data/settings.h"
#include "look/builtin_resources.h"
#include "model/texts.h"
#include "platform/desktop_identity.h"
#include "platform/window_place.h"
#include "widgets/accessibility.h"
#include "widgets/image_view.h"
#include "widgets/skin_label.h"

namespace tavora {

// The message, bold and dark grey on the dialog's white field. Lines break
// between words, and inside a word too long for a line (a long file name
// stays readable instead of running off the edge); what does not fit below
// is cut off.
//
// The face is condensed and small, so that even a message naming a file of
// 60 characters fits the label whole: DejaVu Sans Condensed where it is
// installed; elsewhere Qt narrows the plain face to the same stretch.
class WarningTextLabel : public QWidget {
public:
    WarningTextLabel(QWidget* parent, QRect geometry) : QWidget(parent) {
        setAccessibleRole(this, QAccessible::StaticText);
        setGeometry(geometry);
        setFixedSize(geometry.size());
        setAttribute(Qt::WA_TranslucentBackground);
        QFont face = captionFont(kWarningTextPixelSize, true);
        face.setStretch(QFont::SemiCondensed);
        setFont(face);
    }

    void setText(const QString& text) {
        m_text = text;
        setAccessibleName(text);
        update();
    }
    const QString& text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(QColor::fromRgb(kWarningTextColour));
        QTextOption option(Qt::AlignLeft | Qt::AlignTop);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        painter.drawText(QRectF(rect()), m_text, option);
    }

private:
    QString m_text;
};

namespace {

struct LanguagePictures {
    const char* background;
    const char* yes;
    const char* no;
    const char* close;
    const char* cancel;
};

constexpr LanguagePictures kPolishPictures = {"tlowarning", "buttak", "butnie", "butzamknij",
                                              "butanuluj"};
// The English Yes picture reads "Ok".
constexpr LanguagePictures kEnglishPictures = {"tlowarningang", "butok", "butno", "butclose",
                                               "butcancel"};

const char* iconPictureName(WarningIcon icon) {
    switch (icon) {
        case WarningIcon::Question:
            return "IkoPytanie";
        case WarningIcon::Warning:
            return "IkoUwaga";
        case WarningIcon::Information:
            break;
    }
    return "IkoInfo";
}

// At the scale of the densest screen, as the other windows' pictures.
QImage loadBuiltinPicture(const QString& name) {
    return builtinPicture(name, pictureScaleFor(qGuiApp->devicePixelRatio()));
}

// A carriage return starts a new line; CR LF counts as one break.
QString withLineBreaks(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

bool isPlainOrShifted(Qt::KeyboardModifiers modifiers) {
    return (modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
}

}  // namespace

QPolygon warningOutline() {
    return QPolygon({{295, 0},
                     {301, 0},
                     {304, 1},
                     {306, 4},
                     {307, 8},
                     {307, 180},
                     {305, 184},
                     {303, 186},
                     {299, 187},
                     {6, 187},
                     {3, 186},
                     {1, 184},
                     {0, 180},
                     {0, 4},
                     {1, 2},
                     {2, 1},
                     {4, 0},
                     {295, 0}});
}

WarningDialog::WarningDialog(std::function<QString()> languageCode, PictureLoader pictures,
                             QWidget* parent)
    : QDialog(parent),
      m_languageCode(std::move(languageCode)),
      m_pictures(pictures ? std::move(pictures) : PictureLoader(loadBuiltinPicture)) {
    // Read out as an alert, as soon as it shows.
    setAccessibleRole(this, QAccessible::AlertMessage);
    setUpFramelessWindow(this, QStringLiteral("Tavora warning"), kWarningSize,
                         Qt::Dialog | Qt::WindowStaysOnTopHint);
    setModal(true);
    setFont(captionFont());
    setMask(QRegion(warningOutline(), Qt::OddEvenFill));
    m_place = new WindowPlace(this);

    m_background = new ImageView(this, QRect(QPoint(0, 0), kWarningSize));
    m_text = new WarningTextLabel(this, kWarningTextRect);
    m_icon = new ImageView(this, kWarningIconRect);
    setAccessibleRole(m_icon, QAccessible::Graphic);

    auto makeButton = [this](QPoint place, WarningResult result) {
        auto* button = new ImageView(this, QRect(place, kWarningButtonSize));
        setAccessibleRole(button, QAccessible::Button);
        button->setCursor(Qt::PointingHandCursor);
        // A click (the left button let go over the button), or a screen
        // reader pressing it.
        connect(button, &ImageView::clicked, this, [this, button, result] {
            if (button->isVisible()) {
                answerWith(result);
            }
        });
        return button;
    };
    m_yes = makeButton(kWarningYesPlace, WarningResult::Yes);
    m_no = makeButton(kWarningNoPlace, WarningResult::No);
    m_cancel = makeButton(kWarningCancelPlace, WarningResult::Cancel);
    // Made last so that it lies over the No button it shares its place with.
    m_close = makeButton(kWarningClosePlace, WarningResult::Close);
}

WarningDialog::~WarningDialog() = default;

ImageView* WarningDialog::button(WarningResult which) const {
    switch (which) {
        case WarningResult::Yes:
            return m_yes;
        case WarningResult::No:
            return m_no;
        case WarningResult::Cancel:
            return m_cancel;
        case WarningResult::Close:
            break;
    }
    return m_close;
}

QWidget* WarningDialog::textLabel() const {
    return m_text;
}

QString WarningDialog::shownText() const {
    return m_text->text();
}

void WarningDialog::prepare(WarningButtons buttons, WarningIcon icon, const QString& text) {
    // The game gives its windows their icon once the main window has been
    // painted; a message of start-up comes before that, and gives it itself.
    if (QGuiApplication::windowIcon().isNull()) {
        giveWindowsTheProgramIcon();
    }
    const bool polish = isPolish(m_languageCode ? m_languageCode() : QString());
    const LanguagePictures& names = polish ? kPolishPictures : kEnglishPictures;
    auto load = [this](const char* name) { return m_pictures(QString::fromLatin1(name)); };
    m_background->setImage(load(names.background));
    m_yes->setImage(load(names.yes));
    m_no->setImage(load(names.no));
    m_close->setImage(load(names.close));
    m_cancel->setImage(load(names.cancel));
    const AccessibleNames words =
        accessibleNames(polish ? QLatin1String(kPolishLanguage) : QLatin1String(kEnglishLanguage));
    setAccessibleName(words.warning);
    m_yes->setAccessibleName(words.yes);
    m_no->setAccessibleName(words.no);
    m_close->setAccessibleName(words.close);
    m_cancel->setAccessibleName(words.cancel);
    m_icon->setAccessibleName(icon == WarningIcon::Question  ? words.question
                              : icon == WarningIcon::Warning ? words.warning
                                                             : words.information);

    // Anything but the three-button form shows Close, so there is always a
    // way out.
    const bool threeButtons = buttons == WarningButtons::YesNoCancel;
    m_yes->setVisible(threeButtons);
    m_no->setVisible(threeButtons);
    m_cancel->setVisible(threeButtons);
    m_close->setVisible(!threeButtons);

    m_text->setText(withLineBreaks(text));
    m_icon->setImage(load(iconPictureName(icon)));
    m_answer = WarningResult::No;
    centreOnScreen();
}

void WarningDialog::centreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    m_place->moveTo(area.topLeft() + QPoint((area.width() - kWarningSize.width()) / 2,
                                            (area.height() - kWarningSize.height()) / 2));
}

WarningResult WarningDialog::showWarning(WarningButtons buttons, WarningIcon icon,
                                         const QString& text) {
    if (isVisible()) {
        // Still showing an earlier message (this call came from inside its
        // loop): show this one on its own, on top.
        WarningDialog nested(m_languageCode, m_pictures);
        return nested.showWarning(buttons, icon, text);
    }
    prepare(buttons, icon, text);
    exec();
    return m_answer;
}

void WarningDialog::openWarning(WarningButtons buttons, WarningIcon icon, const QString& text) {
    prepare(buttons, icon, text);
    open();
}

void WarningDialog::answerWith(WarningResult result) {
    m_answer = result;
    accept();
}

void WarningDialog::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (isPlainOrShifted(event->modifiers())) {
        struct Binding {
            bool matches;
            ImageView* button;
            WarningResult result;
        };
        // In this order; each works only while its button shows.
        const Binding bindings[] = {
            {key == Qt::Key_T, m_yes, WarningResult::Yes},
            {key == Qt::Key_N, m_no, WarningResult::No},
            {key == Qt::Key_A, m_cancel, WarningResult::Cancel},
            {key == Qt::Key_Z || key == Qt::Key_Return || key == Qt::Key_Enter, m_close,
             WarningResult::Close},
        };
        for (const Binding& binding : bindings) {
            if (binding.matches && binding.button->isVisibleTo(this)) {
                event->accept();
                answerWith(binding.result);
                return;
            }
        }
    }
    // Past the dialog's own key handling, which would cancel on Escape and
    // take Enter for a default button even while Close is hidden.
    QWidget::keyPressEvent(event);
}

}  // namespace tavora
