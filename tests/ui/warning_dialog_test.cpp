/*
 * Exercises WarningDialog, a frameless modal warning window, through its public accessors: the
 * geometry of its parts, which buttons show for each WarningButtons choice, keyboard shortcuts,
 * mouse clicks, the window-system close, language-dependent pictures, the window mask, text
 * wrapping, centring, the blocking showWarning call and accessibility. The fixture builds one
 * dialog from two callbacks. One returns the mutable `language` field. The other, namedPicture,
 * tags each blank image with the name it was asked for, so tests identify pictures by that tag
 * rather than by pixels. Tests that need the modal loop schedule their action with a zero timer
 * and are guarded by a five-second watchdog.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>

#include "model/texts.h"
#include "tests/support/recording_messages.h"
#include "ui/warning_dialog.h"
#include "widgets/image_view.h"

namespace tavora {
namespace {

// Text key under which namedPicture stores the requested name in the QImage, read back by
// pictureOf.
constexpr auto kPictureName = "picture";

// Plain white pictures that carry the name they were asked for, so a test
// can tell which picture sits where (the shipped placeholders all look alike).
QImage namedPicture(const QString& name) {
    // Every picture gets kWarningSize whatever name is asked for, so only the text tag tells the
    // pictures apart.
    QImage image(kWarningSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setText(QLatin1String(kPictureName), name);
    return image;
}

// QImage::text gives an empty string when the key is absent, so an image not made by namedPicture
// compares as empty.
QString pictureOf(const ImageView* view) {
    return view->image().text(QLatin1String(kPictureName));
}

// A dialog with a language the test can switch.
class WarningDialogTest : public ::testing::Test {
protected:
    // The dialog reads this through the lambda below, so assigning it between showings switches
    // the language of the next showing.
    QString language = QStringLiteral("pl");
    // Declared after `language` so that member is already initialised if the constructor calls the
    // language callback.
    WarningDialog dialog{[this] { return language; }, namedPicture};

    // Hiding here ends any showing a test left open, so the next test starts with no visible modal
    // window.
    void TearDown() override { dialog.hide(); }

    // Most tests show the dialog through here, so a dialog that failed to appear is reported
    // before anything else is checked.
    void open(WarningButtons buttons, const QString& text = QStringLiteral("Tekst")) {
        dialog.openWarning(buttons, WarningIcon::Information, text);
        ASSERT_TRUE(dialog.isVisible());
    }

    // How many separate bands of text rows the label shows.
    int textLines() {
        // Crops the rendered dialog to the text rectangle and counts runs of rows that hold a
        // pixel darker than grey 160. For example, dark rows 0–9, light rows 10–14 and dark rows
        // 15–24 give 2 bands. Text lines touching with no light row between them would count as
        // one band.
        const QImage shot = dialog.grab().toImage().copy(kWarningTextRect);
        int bands = 0;
        bool inText = false;
        for (int y = 0; y < shot.height(); ++y) {
            bool dark = false;
            // Scanning a row stops at its first dark pixel, since one is enough to mark the row as
            // text.
            for (int x = 0; x < shot.width() && !dark; ++x) {
                dark = qGray(shot.pixel(x, y)) < 160;
            }
            // Only a light-to-dark transition starts a new band; consecutive dark rows stay in the
            // same band.
            if (dark && !inText) {
                ++bands;
            }
            inText = dark;
        }
        return bands;
    }
};

TEST_F(WarningDialogTest, IsABorderlessModalAlwaysOnTopWindowOfItsOwnTitle) {
    // The same 308×189 size is used by the centring and built-in picture tests.
    EXPECT_EQ(dialog.size(), QSize(308, 189));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tavora warning"));
}

TEST_F(WarningDialogTest, ControlsLieAtTheirPlaces) {
    EXPECT_EQ(dialog.background()->geometry(), QRect(0, 0, 308, 189));
    EXPECT_EQ(dialog.textLabel()->geometry(), QRect(80, 54, 193, 71));
    EXPECT_EQ(dialog.icon()->geometry(), QRect(24, 40, 40, 63));
    EXPECT_EQ(dialog.button(WarningResult::Yes)->geometry(), QRect(32, 135, 75, 30));
    EXPECT_EQ(dialog.button(WarningResult::No)->geometry(), QRect(118, 135, 75, 30));
    EXPECT_EQ(dialog.button(WarningResult::Cancel)->geometry(), QRect(204, 135, 75, 30));
    // Close spans x 150–224 and overlaps No at 118–192, which is why the next test probes the
    // shared point (155, 150).
    EXPECT_EQ(dialog.button(WarningResult::Close)->geometry(), QRect(150, 135, 75, 30));
    for (WarningResult which :
         {WarningResult::Yes, WarningResult::No, WarningResult::Cancel, WarningResult::Close}) {
        EXPECT_EQ(dialog.button(which)->cursor().shape(), Qt::PointingHandCursor);
    }
}

TEST_F(WarningDialogTest, OneButtonShowsCloseAloneAndThreeButtonsHideIt) {
    open(WarningButtons::Close);
    EXPECT_TRUE(dialog.button(WarningResult::Close)->isVisible());
    EXPECT_FALSE(dialog.button(WarningResult::Yes)->isVisible());
    EXPECT_FALSE(dialog.button(WarningResult::No)->isVisible());
    EXPECT_FALSE(dialog.button(WarningResult::Cancel)->isVisible());
    // Close lies over No: the place answers Close.
    EXPECT_EQ(dialog.childAt(155, 150), dialog.button(WarningResult::Close));
    dialog.hide();

    open(WarningButtons::YesNoCancel);
    EXPECT_FALSE(dialog.button(WarningResult::Close)->isVisible());
    EXPECT_TRUE(dialog.button(WarningResult::Yes)->isVisible());
    EXPECT_TRUE(dialog.button(WarningResult::No)->isVisible());
    EXPECT_TRUE(dialog.button(WarningResult::Cancel)->isVisible());
    EXPECT_EQ(dialog.childAt(155, 150), dialog.button(WarningResult::No));
}

struct KeyCase {
    WarningButtons buttons;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool closes;
    // Left as `{}` (the enum's zero value) for rows that stay open; the test then expects No
    // rather than this field.
    WarningResult answer;  // when it closes
};

// With Close alone, Z (plain or with Shift), Return and keypad Enter answer Close. With
// Yes/No/Cancel, T, N and A (plain or with Shift) answer, and Return or Enter do nothing. Escape,
// Control or Alt combinations, Y, and the other set's letters leave the dialog open.
const KeyCase kKeyCases[] = {
    {WarningButtons::Close, Qt::Key_T, Qt::NoModifier, false, {}},
    {WarningButtons::Close, Qt::Key_N, Qt::NoModifier, false, {}},
    {WarningButtons::Close, Qt::Key_A, Qt::NoModifier, false, {}},
    {WarningButtons::Close, Qt::Key_Escape, Qt::NoModifier, false, {}},
    {WarningButtons::Close, Qt::Key_Z, Qt::NoModifier, true, WarningResult::Close},
    {WarningButtons::Close, Qt::Key_Z, Qt::ShiftModifier, true, WarningResult::Close},
    {WarningButtons::Close, Qt::Key_Return, Qt::NoModifier, true, WarningResult::Close},
    {WarningButtons::Close, Qt::Key_Enter, Qt::KeypadModifier, true, WarningResult::Close},
    {WarningButtons::Close, Qt::Key_Z, Qt::ControlModifier, false, {}},
    {WarningButtons::YesNoCancel, Qt::Key_Return, Qt::NoModifier, false, {}},
    {WarningButtons::YesNoCancel, Qt::Key_Enter, Qt::KeypadModifier, false, {}},
    {WarningButtons::YesNoCancel, Qt::Key_Z, Qt::NoModifier, false, {}},
    {WarningButtons::YesNoCancel, Qt::Key_Escape, Qt::NoModifier, false, {}},
    {WarningButtons::YesNoCancel, Qt::Key_Y, Qt::NoModifier, false, {}},
    {WarningButtons::YesNoCancel, Qt::Key_T, Qt::NoModifier, true, WarningResult::Yes},
    {WarningButtons::YesNoCancel, Qt::Key_T, Qt::ShiftModifier, true, WarningResult::Yes},
    {WarningButtons::YesNoCancel, Qt::Key_N, Qt::NoModifier, true, WarningResult::No},
    {WarningButtons::YesNoCancel, Qt::Key_N, Qt::ShiftModifier, true, WarningResult::No},
    {WarningButtons::YesNoCancel, Qt::Key_A, Qt::NoModifier, true, WarningResult::Cancel},
    {WarningButtons::YesNoCancel, Qt::Key_A, Qt::ShiftModifier, true, WarningResult::Cancel},
    {WarningButtons::YesNoCancel, Qt::Key_T, Qt::AltModifier, false, {}},
};

TEST_F(WarningDialogTest, KeysAnswerOnlyWhileTheirButtonShows) {
    // Running the whole table under both language codes shows that the shortcuts do not change
    // with the pictures.
    for (const char* code : {"pl", "ang"}) {
        language = QString::fromLatin1(code);
        for (const KeyCase& c : kKeyCases) {
            open(c.buttons);
            QTest::keyClick(&dialog, static_cast<Qt::Key>(c.key), c.modifiers);
            // Failure text naming the language, button set, key and modifiers, so a failing row
            // can be found in the table.
            const std::string what = std::string(code) + " buttons " +
                                     std::to_string(static_cast<int>(c.buttons)) + " key " +
                                     std::to_string(c.key) + " modifiers " +
                                     std::to_string(c.modifiers.toInt());
            EXPECT_EQ(dialog.isVisible(), !c.closes) << what;
            // A dialog that stays open reports No, so the previous row's answer must have been
            // reset when open() showed the dialog again.
            EXPECT_EQ(dialog.answer(), c.closes ? c.answer : WarningResult::No) << what;
            dialog.hide();
        }
    }
}

TEST_F(WarningDialogTest, EachButtonAnswersWithItsValue) {
    const std::pair<WarningButtons, WarningResult> cases[] = {
        {WarningButtons::Close, WarningResult::Close},
        {WarningButtons::YesNoCancel, WarningResult::Yes},
        {WarningButtons::YesNoCancel, WarningResult::No},
        {WarningButtons::YesNoCancel, WarningResult::Cancel},
    };
    for (const auto& [buttons, which] : cases) {
        open(buttons);
        // A right click is tried first and must leave the dialog open; only the left click that
        // follows may answer.
        QTest::mouseClick(dialog.button(which), Qt::RightButton);
        EXPECT_TRUE(dialog.isVisible()) << "right button " << static_cast<int>(which);
        QTest::mouseClick(dialog.button(which), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible()) << static_cast<int>(which);
        EXPECT_EQ(dialog.answer(), which);
    }
}

TEST_F(WarningDialogTest, CloseRequestOfTheWindowSystemAnswersNo) {
    // A previous answer does not linger into the next showing.
    open(WarningButtons::Close);
    // Sets the answer to Close first, so the No expected below cannot come from an answer left
    // over from this showing.
    QTest::keyClick(&dialog, Qt::Key_Z);
    ASSERT_EQ(dialog.answer(), WarningResult::Close);

    for (WarningButtons buttons : {WarningButtons::Close, WarningButtons::YesNoCancel}) {
        open(buttons);
        // QWidget::close returns true only when the close event was accepted.
        EXPECT_TRUE(dialog.close());
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.answer(), WarningResult::No);
    }
}

TEST_F(WarningDialogTest, PicturesFollowTheLanguageAtEachShowing) {
    open(WarningButtons::YesNoCancel);
    // These names are whatever the dialog requests from the loader for "pl"; the fixture's loader
    // only echoes them back.
    EXPECT_EQ(pictureOf(dialog.background()), QStringLiteral("tlowarning"));
    EXPECT_EQ(pictureOf(dialog.button(WarningResult::Yes)), QStringLiteral("buttak"));
    EXPECT_EQ(pictureOf(dialog.button(WarningResult::No)), QStringLiteral("butnie"));
    EXPECT_EQ(pictureOf(dialog.button(WarningResult::Cancel)), QStringLiteral("butanuluj"));
    EXPECT_EQ(pictureOf(dialog.button(WarningResult::Close)), QStringLiteral("butzamknij"));
    dialog.hide();

    // Switched while the dialog exists: the next showing is English.
    language = QStringLiteral("ang");
    open(WarningButtons::YesNoCancel);
    EXPECT_EQ(pictureOf(dialog.background()), QStringLiteral("tlowarningang"));
    EXPECT_EQ(pictureOf(dialog.button(WarningResult::Yes)), QStringLiteral("butok"));
    EXPECT_EQ(pictureOf(dialog.button(WarningResult::No)), QStringLiteral("butno"));
    EXPECT_EQ(pictureOf(dialog.button(WarningResult::Cancel)), QStringLiteral("butcancel"));
    EXPECT_EQ(pictureOf(dialog.button(WarningResult::Close)), QStringLiteral("butclose"));
    // The "Ok" picture still answers to T.
    QTest::keyClick(&dialog, Qt::Key_T);
    EXPECT_EQ(dialog.answer(), WarningResult::Yes);

    // Any code but exactly "pl" is English.
    language = QStringLiteral("PL");
    open(WarningButtons::Close);
    EXPECT_EQ(pictureOf(dialog.background()), QStringLiteral("tlowarningang"));
}

TEST_F(WarningDialogTest, IconFollowsItsKind) {
    const std::pair<WarningIcon, const char*> cases[] = {
        {WarningIcon::Information, "IkoInfo"},
        {WarningIcon::Question, "IkoPytanie"},
        {WarningIcon::Warning, "IkoUwaga"},
    };
    for (const auto& [kind, name] : cases) {
        // Each icon kind requests its own picture name from the loader.
        dialog.openWarning(WarningButtons::Close, kind, QStringLiteral("x"));
        EXPECT_EQ(pictureOf(dialog.icon()), QString::fromLatin1(name));
        dialog.hide();
    }
}

TEST_F(WarningDialogTest, OutlineCutsTheCornersUnevenly) {
    const QRegion shape = dialog.mask();
    // Points just inside each cut corner and near the edges, plus the centre.
    for (QPoint inside : {QPoint(154, 94), QPoint(4, 0), QPoint(300, 0), QPoint(0, 4),
                          QPoint(306, 5), QPoint(0, 180), QPoint(3, 186), QPoint(302, 186)}) {
        EXPECT_TRUE(shape.contains(inside)) << inside.x() << "," << inside.y();
    }
    // The corners, the right column and the two bottom rows are outside.
    for (QPoint outside : {QPoint(0, 0), QPoint(3, 0), QPoint(301, 0), QPoint(307, 0), QPoint(0, 3),
                           QPoint(306, 4), QPoint(0, 181), QPoint(2, 186), QPoint(303, 186),
                           QPoint(307, 100), QPoint(150, 187), QPoint(307, 188)}) {
        EXPECT_FALSE(shape.contains(outside)) << outside.x() << "," << outside.y();
    }
    // The upper left corner loses the fewest pixels.
    const QRect shown = shape.boundingRect();
    // The mask is one column and two rows smaller than the 308×189 window, which is why the points
    // at x 307 and at y 187–188 are outside.
    EXPECT_EQ(shown, QRect(0, 0, 307, 187));
    // Counts the pixels of an inclusive box that lie outside the mask.
    auto cutIn = [&](QRect box) {
        int cut = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                cut += shape.contains(QPoint(x, y)) ? 0 : 1;
            }
        }
        return cut;
    };
    const QSize corner(8, 8);
    // Each box is 8×8 and anchored at a corner of the bounding rectangle. topRight() of QRect(0,
    // 0, 307, 187) is (306, 0), so subtracting 7 gives columns 299–306. bottomLeft() is (0, 186),
    // giving rows 179–186.
    const int upperLeft = cutIn(QRect(shown.topLeft(), corner));
    EXPECT_GT(upperLeft, 0);
    EXPECT_LT(upperLeft, cutIn(QRect(shown.topRight() - QPoint(7, 0), corner)));
    EXPECT_LT(upperLeft, cutIn(QRect(shown.bottomLeft() - QPoint(0, 7), corner)));
    EXPECT_LT(upperLeft, cutIn(QRect(shown.bottomRight() - QPoint(7, 7), corner)));
}

TEST_F(WarningDialogTest, CarriageReturnStartsANewLine) {
    open(WarningButtons::Close, QStringLiteral("Pierwsza Druga"));
    EXPECT_EQ(textLines(), 1);
    // A lone \r becomes \n in the shown text and breaks the line.
    open(WarningButtons::Close, QStringLiteral("Pierwsza\rDruga"));
    EXPECT_EQ(dialog.shownText(), QStringLiteral("Pierwsza\nDruga"));
    EXPECT_EQ(textLines(), 2);
    // \r\n gives one break, not two, so the count stays at 2.
    open(WarningButtons::Close, QStringLiteral("Pierwsza\r\nDruga"));
    EXPECT_EQ(textLines(), 2);
}

TEST_F(WarningDialogTest, LongWordsWrapAndTooMuchTextIsCutAtTheLabel) {
    // A long file name breaks over lines instead of running off the edge.
    open(WarningButtons::Close, QStringLiteral("Plik ") + QString(40, QLatin1Char('W')));
    EXPECT_GE(textLines(), 2);
    // Nothing is drawn below the label, however long the text.
    open(WarningButtons::Close, QStringLiteral("słowo ").repeated(200));
    const QImage shot = dialog.grab().toImage();
    for (int x = kWarningTextRect.left(); x <= kWarningTextRect.right(); ++x) {
        // Scans from the row below the text rectangle down to row 134, just above the buttons' top
        // edge at 135.
        for (int y = kWarningTextRect.bottom() + 1; y < 135; ++y) {
            // The fixture's background is plain white, so any other colour here is text that
            // spilled out of the label.
            ASSERT_EQ(shot.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
        }
    }
}

// Names of 60 characters, as long as a player's files and skins may sensibly
// be called: one of words, and one without a blank that has to break inside.
const QString kSpacedStem =
    QStringLiteral("Wielka Wyprawa Morska - Mazowsze, Warmia i Wybrzeże 2024");
// Each stem plus a four-character extension makes 60 characters; the path and folder are 60 on
// their own. The test asserts these lengths.
const QString kUnbrokenStem =
    QStringLiteral("WielkaWyprawaMorska-Mazowsze_Warmia_i_Wybrzeze_2024_wers");
const QString kLongPath =
    QStringLiteral("/home/malgorzata.kowal/.local/share/Tarnel/Tavora/Gracze.dat");
const QString kLongFolder =
    QStringLiteral("/home/malgorzata.kowalczyk-nowak/.local/share/Tarnel/Tavora/");

// Every message the dialog shows, each at its longest.
QStringList longestMessages(const QString& language) {
    // Every coded message and every damaged-file message is built once with the spaced stem and
    // once with the unbroken stem. The path, folder, mixed-script name and fixed messages follow
    // once.
    QStringList texts;
    for (const QString& stem : {kSpacedStem, kUnbrokenStem}) {
        const QString skin = stem + QStringLiteral(".skn");
        const QString pieceSet = stem + QStringLiteral(".puz");
        for (int code = 1; code <= kLastMessageCode; ++code) {
            texts << messageText(static_cast<MessageCode>(code), language, skin, pieceSet);
        }
        texts << damagedSkinFileMessage(skin, language)
              << damagedPieceSetFileMessage(pieceSet, language)
              << damagedPackageFileMessage(stem + QStringLiteral(".dat"), language);
    }
    texts << fileNotWrittenMessage(kLongPath, language)
          << dataFolderMissingMessage(kLongFolder, language)
          << unstorableNameMessage(QStringLiteral("日本語中文한국어ёжикЖЁЪЫΩΨΦ€"), language)
          << playerFinishedPackageMessage(language) << damagedProgressMessage(language);
    return texts;
}

// The height a text takes in the label's font and width. Lines break between
// words, as QFontMetrics::boundingRect with Qt::TextWordWrap breaks them, and
// a word wider than a line breaks inside, as the label does.
qreal laidOutHeight(const QWidget* label, const QString& text) {
    // The painter only measures. The 1000-pixel height keeps the measured height from being
    // clipped to the label.
    QImage canvas(label->size(), QImage::Format_RGB32);
    QPainter painter(&canvas);
    painter.setFont(label->font());
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    // WrapAtWordBoundaryOrAnywhere lets an unbroken 60-character stem break mid-word, matching how
    // the label breaks long words.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return painter.boundingRect(QRectF(QPointF(0, 0), QSizeF(label->width(), 1000)), text, option)
        .height();
}

TEST_F(WarningDialogTest, LongestMessagesFitTheLabelWhole) {
    // Guards that the stems still have the intended length if someone edits them.
    ASSERT_EQ(kSpacedStem.size() + 4, 60);
    ASSERT_EQ(kUnbrokenStem.size() + 4, 60);
    ASSERT_EQ(kLongPath.size(), 60);
    ASSERT_EQ(kLongFolder.size(), 60);
    for (const char* code : {kPolishLanguage, kEnglishLanguage}) {
        language = QLatin1String(code);
        for (const QString& text : longestMessages(language)) {
            open(WarningButtons::Close, text);
            const QWidget* label = dialog.textLabel();
            // Measures the text as the dialog shows it (with \r already turned into \n), not the
            // raw text.
            EXPECT_LE(laidOutHeight(label, dialog.shownText()), label->height())
                << code << ": " << text.toStdString();
        }
    }
}

TEST_F(WarningDialogTest, IsCentredOnTheScreen) {
    open(WarningButtons::Close);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // For a 1920×1080 screen at the origin: (1920−308)/2 = 806 and (1080−189)/2 = 445 with integer
    // division, so the dialog sits at (806, 445).
    EXPECT_EQ(dialog.pos(),
              screen.topLeft() + QPoint((screen.width() - 308) / 2, (screen.height() - 189) / 2));
}

// Runs action once the modal loop is running; gives up after a while so a
// dialog that does not close fails the test instead of hanging it.
void whileModal(QWidget* context, std::function<void()> action) {
    // A zero-delay timer fires only once an event loop runs, which here means inside the dialog's
    // modal loop. The context object drops the action if that object is destroyed first.
    QTimer::singleShot(0, context, std::move(action));
}

// The returned timer lives as long as the caller's guard. If the dialog has not closed after 5000
// ms, the timer records a failure and rejects the dialog, so the modal call returns.
std::unique_ptr<QTimer> watchdog(QDialog& dialog) {
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    QObject::connect(timer.get(), &QTimer::timeout, &dialog, [&dialog] {
        ADD_FAILURE() << "the dialog did not close";
        dialog.reject();
    });
    timer->start(5000);
    return timer;
}

TEST_F(WarningDialogTest, ShowWarningWaitsForTheAnswerAndReturnsIt) {
    const auto guard = watchdog(dialog);
    whileModal(&dialog, [this] {
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClick(&dialog, Qt::Key_A);
    });
    // showWarning blocks in its modal loop until the scheduled A press answers Cancel.
    EXPECT_EQ(dialog.showWarning(WarningButtons::YesNoCancel, WarningIcon::Question,
                                 QStringLiteral("Zapisać?")),
              WarningResult::Cancel);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(WarningDialogTest, MessageWhileAnotherIsOpenGetsItsOwnDialog) {
    const auto guard = watchdog(dialog);
    open(WarningButtons::Close, QStringLiteral("first"));
    whileModal(&dialog, [this] {
        // Looks among top-level windows for a visible WarningDialog other than the fixture's,
        // which showWarning must have created for the second message.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* other = qobject_cast<WarningDialog*>(window);
            if (other != nullptr && other != &dialog && other->isVisible()) {
                EXPECT_EQ(other->shownText(), QStringLiteral("second"));
                QTest::keyClick(other, Qt::Key_T);
                return;
            }
        }
        ADD_FAILURE() << "no second dialog";
        // Rejecting ends the modal loop when no second dialog was found, so the test fails instead
        // of waiting.
        dialog.reject();
    });
    EXPECT_EQ(dialog.showWarning(WarningButtons::YesNoCancel, WarningIcon::Question,
                                 QStringLiteral("second")),
              WarningResult::Yes);
    // The first message is still there, untouched.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.shownText(), QStringLiteral("first"));
    // The first showing's answer is untouched and is still No.
    EXPECT_EQ(dialog.answer(), WarningResult::No);
}

TEST_F(WarningDialogTest, DialogMessagesShowTheDialogWithCloseAndInformation) {
    const auto guard = watchdog(dialog);
    // DialogMessages routes the Messages interface to this dialog; calling through the base
    // reference exercises that interface.
    DialogMessages messages(dialog);
    Messages& reporter = messages;
    whileModal(&dialog, [this] {
        EXPECT_EQ(dialog.shownText(), QStringLiteral("Lista graczy\njest pusta."));
        EXPECT_TRUE(dialog.button(WarningResult::Close)->isVisible());
        EXPECT_EQ(pictureOf(dialog.icon()), QStringLiteral("IkoInfo"));
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    // With no buttons or icon given, the call shows Close with the Information icon, and \r
    // becomes \n, as the scheduled action checks.
    EXPECT_EQ(reporter.showWarning(QStringLiteral("Lista graczy\rjest pusta.")),
              WarningResult::Close);
}

TEST(WarningDialogPictures, BuiltInPicturesFillTheDialog) {
    // With no picture loader, the dialog uses its built-in pictures, whose real sizes are checked
    // here.
    WarningDialog dialog([] { return QStringLiteral("ang"); });
    dialog.openWarning(WarningButtons::YesNoCancel, WarningIcon::Warning, QStringLiteral("x"));
    EXPECT_EQ(dialog.background()->image().size(), QSize(308, 189));
    EXPECT_EQ(dialog.button(WarningResult::Yes)->image().size(), QSize(75, 30));
    EXPECT_EQ(dialog.icon()->image().size(), QSize(40, 63));
    dialog.hide();
}

TEST(RecordingMessages, RecordsAndAnswersFromItsQueueThenAsADismissal) {
    RecordingMessages messages;
    // One queued answer. Once the queue is empty, the next calls answer as a dismissal: No for
    // Yes/No/Cancel and Close for Close alone.
    messages.answers = {WarningResult::Yes};
    Messages& reporter = messages;
    EXPECT_EQ(reporter.showWarning(QStringLiteral("a"), WarningButtons::YesNoCancel),
              WarningResult::Yes);
    EXPECT_EQ(reporter.showWarning(QStringLiteral("b"), WarningButtons::YesNoCancel),
              WarningResult::No);
    EXPECT_EQ(reporter.showWarning(QStringLiteral("c")), WarningResult::Close);
    EXPECT_EQ(messages.texts(), QStringList({"a", "b", "c"}));
    // The one-argument call records the Information icon.
    EXPECT_EQ(messages.shown[2].icon, WarningIcon::Information);
}

TEST_F(WarningDialogTest, AScreenReaderHearsAnAlertWithItsTextAndNamedButtons) {
    open(WarningButtons::Close, QStringLiteral("Lista graczy jest pusta."));
    QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(&dialog);
    EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
    EXPECT_EQ(alert->text(QAccessible::Name), QStringLiteral("Uwaga"));
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(dialog.textLabel());
    EXPECT_EQ(text->role(), QAccessible::StaticText);
    EXPECT_EQ(text->text(QAccessible::Name), QStringLiteral("Lista graczy jest pusta."));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog.icon())->text(QAccessible::Name),
              QStringLiteral("Informacja"));
    QAccessibleInterface* close =
        QAccessible::queryAccessibleInterface(dialog.button(WarningResult::Close));
    EXPECT_EQ(close->role(), QAccessible::Button);
    EXPECT_EQ(close->text(QAccessible::Name), QStringLiteral("Zamknij"));
    // Pressed by the reader, it answers as a click would.
    close->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.answer(), WarningResult::Close);

    language = QStringLiteral("ang");
    open(WarningButtons::YesNoCancel);
    // The same accessible object reports the new language after reopening.
    EXPECT_EQ(alert->text(QAccessible::Name), QStringLiteral("Warning"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog.button(WarningResult::Yes))
                  ->text(QAccessible::Name),
              QStringLiteral("Ok"));
    // A hidden button cannot be pressed.
    close->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(dialog.isVisible());
}

}  // namespace
}  // namespace tavora
