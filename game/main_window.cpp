/*
 * Builds the frameless main window from skin labels and image views placed by main_layout, and
 * turns their input into signals: title strip drags move the window, menu entries report their
 * page, and the three buttons ask for help, minimising and closing. The board panel holds the
 * caption, the value labels with their English copies and the grid image, and starts hidden.
 * setAccessibleNames stores headings that nameValues and setTimeLabels join with each label's
 * text, so a label's spoken name follows both its heading and its value. A 1×1 status label
 * carries announcements to screen readers, and a note line shows a solve message for a set time.
 */
#include "game/main_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include "game/main_window_layout.h"
#include "model/play_constants.h"
#include "platform/window_place.h"
#include "widgets/accessibility.h"
#include "widgets/image_view.h"
#include "widgets/skin_label.h"

namespace tavora {
namespace {

using namespace main_layout;

// Page numbers sent by menuStripClicked and menuStripHovered; an entry in either menu sends the
// same number for the same page.
constexpr int kGamePage = 1;
constexpr int kHelpPage = 2;

// The geometry is in the parent's coordinates, and children of the panel are placed relative to
// its corner.
QWidget* makePanel(QWidget* parent, QRect geometry) {
    auto* panel = new QWidget(parent);
    panel->setGeometry(geometry);
    return panel;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    setAccessibleRole(this, QAccessible::Window);
    setUpFramelessWindow(this, QStringLiteral("Tavora"), QSize(kMainWidth, kMainHeight),
                         Qt::Window);
    // Strong focus lets the window take keyboard focus, so keys reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    // Window moves from title drags go through this object in onTitleMoved.
    m_place = new WindowPlace(this);

    m_background = new ImageView(this, kBackground);
    connect(m_background, &ImageView::clicked, this, &MainWindow::backgroundPressed);

    m_titleStrip = new SkinLabel(this, kTitleStrip);
    setAccessibleRole(m_titleStrip, QAccessible::TitleBar);
    connect(m_titleStrip, &SkinLabel::pressed, this, &MainWindow::onTitlePressed);
    connect(m_titleStrip, &SkinLabel::moved, this, &MainWindow::onTitleMoved);
    // Release ends the drag; moved events that follow are ignored by onTitleMoved until the next
    // press.
    connect(m_titleStrip, &SkinLabel::released, this, [this] { m_dragging = false; });

    m_help = new SkinLabel(this, kHelpButton, true);
    connect(m_help, &SkinLabel::clicked, this, &MainWindow::helpRequested);
    m_minimise = new SkinLabel(this, kMinimiseButton, true);
    connect(m_minimise, &SkinLabel::clicked, this, &MainWindow::minimiseRequested);
    m_close = new SkinLabel(this, kCloseButton, true);
    connect(m_close, &SkinLabel::clicked, this, &MainWindow::closeRequested);

    // The page is captured by value, so each entry's lambdas keep their own page after this
    // returns.
    auto addMenuEntry = [this](QWidget* parent, QRect geometry, int page) {
        auto* entry = new SkinLabel(parent, geometry, true);
        setAccessibleRole(entry, QAccessible::MenuItem);
        connect(entry, &SkinLabel::clicked, this, [this, page] { emit menuStripClicked(page); });
        connect(entry, &SkinLabel::moved, this, [this, page] { emit menuStripHovered(page); });
        return entry;
    };
    // Entries 0 and 1 sit on the window, 2 and 3 on the English menu panel; setAccessibleNames
    // names them by these indexes.
    m_menuEntries[0] = addMenuEntry(this, kMenuGamePolish, kGamePage);
    m_menuEntries[1] = addMenuEntry(this, kMenuHelpPolish, kHelpPage);
    m_englishMenu = makePanel(this, kEnglishMenu);
    setAccessibleRole(m_englishMenu, QAccessible::MenuBar);
    m_englishMenuImage = new ImageView(m_englishMenu, QRect(QPoint(0, 0), kEnglishMenu.size()));
    m_menuEntries[2] = addMenuEntry(m_englishMenu, kMenuGameEnglish, kGamePage);
    m_menuEntries[3] = addMenuEntry(m_englishMenu, kMenuHelpEnglish, kHelpPage);

    m_boardPanel = makePanel(this, kBoardPanel);
    setAccessibleRole(m_boardPanel, QAccessible::Pane);
    m_boardImage = new ImageView(m_boardPanel, QRect(QPoint(0, 0), kBoardPanel.size()));
    connect(m_boardImage, &ImageView::clicked, this, &MainWindow::backgroundPressed);
    m_boardCaption = new SkinLabel(m_boardPanel, kBoardCaption);
    m_player = new SkinLabel(m_boardPanel, kPlayer);
    m_package = new SkinLabel(m_boardPanel, kPackage);
    m_round = new SkinLabel(m_boardPanel, kRound);
    m_time = new SkinLabel(m_boardPanel, kTime);
    m_gridFrame = makePanel(m_boardPanel, kGridFrame);
    m_grid = new ImageView(m_gridFrame, QRect(0, 0, kGridImageSize, kGridImageSize));
    setAccessibleRole(m_grid, QAccessible::Graphic);
    // The grid reports backgroundPressed on the press, while the background and the board image do
    // so on the click.
    connect(m_grid, &ImageView::pressed, this, &MainWindow::backgroundPressed);

    m_englishPanel = makePanel(m_boardPanel, kEnglishPanel);
    m_englishPanelImage = new ImageView(m_englishPanel, QRect(QPoint(0, 0), kEnglishPanel.size()));
    m_playerEnglish = new SkinLabel(m_englishPanel, kPlayerEnglish);
    m_packageEnglish = new SkinLabel(m_englishPanel, kPackageEnglish);
    m_roundEnglish = new SkinLabel(m_englishPanel, kRoundEnglish);
    m_timeEnglish = new SkinLabel(m_englishPanel, kTimeEnglish);

    // On the window, not the board panel: the line outlasts the board of a
    // finished package while the congratulations show below it.
    m_solveNote = new QLabel(this);
    // kSolveNote is given relative to the board panel, so it is moved by the panel's corner into
    // window coordinates.
    m_solveNote->setGeometry(kSolveNote.translated(kBoardPanel.topLeft()));
    m_solveNote->setAlignment(Qt::AlignCenter);
    // Clicks go through the note to whatever lies under it.
    m_solveNote->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_solveNote->setFont(captionFont(kSolveNoteFontPixels, true));
    m_solveNote->hide();
    m_solveNoteTimer = new QTimer(this);
    // Single shot, and start restarts a running timer, so the note hides kSolveNoteShownMs after
    // the last showSolveNote.
    m_solveNoteTimer->setSingleShot(true);
    m_solveNoteTimer->setInterval(kSolveNoteShownMs);
    connect(m_solveNoteTimer, &QTimer::timeout, m_solveNote, &QWidget::hide);

    // Read by screen readers only: nothing shows and the mouse goes through.
    m_status = new SkinLabel(this, QRect(0, 0, 1, 1));
    setAccessibleRole(m_status, QAccessible::StatusBar);
    m_status->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The board panel stays hidden until setBoardPanelVisible shows it.
    m_boardPanel->hide();
}

void MainWindow::showSolveNote(const QString& text) {
    // The style is applied before the note shows, so it never appears with a stale frame colour.
    styleSolveNote();
    m_solveNote->setText(text);
    m_solveNote->setAccessibleName(text);
    m_solveNote->show();
    m_solveNote->raise();
    m_solveNoteTimer->start();
}

void MainWindow::setSolveNoteColour(QColor frame) {
    m_solveNoteFrame = frame;
    // While the note is hidden the new colour waits for the next showSolveNote.
    if (m_solveNote->isVisible()) {
        styleSolveNote();
    }
}

void MainWindow::styleSolveNote() {
    // Styled when first shown, not when made: a style sheet costs the first
    // screen time.
    if (m_solveNoteStyled != m_solveNoteFrame) {
        // The applied colour is remembered so the style sheet is rebuilt only when the colour
        // changes; %1 takes the colour's "#rrggbb" name.
        m_solveNoteStyled = m_solveNoteFrame;
        m_solveNote->setStyleSheet(QStringLiteral("QLabel { background: #f4f1ea; color: #1c1c1c; "
                                                  "border: 2px solid %1; border-radius: 5px; }")
                                       .arg(m_solveNoteFrame.name()));
    }
}

QString MainWindow::solveNote() const {
    // isVisibleTo(this) answers for the note itself, so its text comes back even while the main
    // window is hidden or minimised, and is empty once the timer has hidden it.
    return m_solveNote->isVisibleTo(this) ? m_solveNote->text() : QString();
}

QWidget* MainWindow::solveNoteLine() const {
    return m_solveNote;
}

MainWindow::~MainWindow() = default;

void MainWindow::setPictures(const SkinPicture& background, const SkinPicture& board,
                             const SkinPicture& menuStrip, const SkinPicture& englishPanel) {
    // The background is the first thing the window paints, and the largest
    // picture: it is decoded while the window is made ready to show.
    background.prefetch();
    m_background->setPicture(background);
    m_boardImage->setPicture(board);
    m_englishMenuImage->setPicture(menuStrip);
    m_englishPanelImage->setPicture(englishPanel);
}

void MainWindow::setGridImage(const QImage& grid) {
    m_grid->setImage(grid);
}

void MainWindow::setBoardPanelVisible(bool visible) {
    m_boardPanel->setVisible(visible);
}

bool MainWindow::isBoardPanelVisible() const {
    // Relative to this window, so the answer is the panel's own state whether or not the window is
    // shown.
    return m_boardPanel->isVisibleTo(this);
}

void MainWindow::setEnglishPanelsVisible(bool visible) {
    // The English menu and the English board panel always show or hide together.
    m_englishMenu->setVisible(visible);
    m_englishPanel->setVisible(visible);
}

void MainWindow::setButtonHints(const QString& help, const QString& minimise,
                                const QString& close) {
    m_help->setToolTip(help);
    m_minimise->setToolTip(minimise);
    m_close->setToolTip(close);
    // A screen reader says the hints as the buttons' names.
    m_help->setAccessibleName(help);
    m_minimise->setAccessibleName(minimise);
    m_close->setAccessibleName(close);
}

void MainWindow::setBoardCaption(const QString& caption) {
    m_boardCaption->setText(caption);
}

void MainWindow::setLabels(const BoardLabels& labels) {
    m_boardCaption->setText(labels.boardCaption);
    m_player->setText(labels.player);
    m_playerEnglish->setText(labels.playerEnglish);
    m_package->setText(labels.package);
    m_packageEnglish->setText(labels.package);
    m_round->setText(labels.round);
    m_roundEnglish->setText(labels.round);
    // All texts are set first, because nameValues reads each label's text to build its spoken
    // name.
    setTimeLabels(labels.time);
    nameValues();
}

void MainWindow::setTimeLabels(const QString& time) {
    m_time->setText(time);
    m_timeEnglish->setText(time);
    // The time's spoken name joins the stored time heading with the value, and the English copy is
    // given the same name.
    m_time->setAccessibleName(labelledValue(m_names.timeHeading, time));
    m_timeEnglish->setAccessibleName(m_time->accessibleName());
}

void MainWindow::setAccessibleNames(const AccessibleNames& names) {
    // Kept so nameValues and setTimeLabels can rename the value labels whenever their texts
    // change.
    m_names = names;
    setAccessibleName(names.mainWindow);
    m_titleStrip->setAccessibleName(names.titleStrip);
    // Indexes 0 and 2 are the game entries and 1 and 3 the help entries, in the order the
    // constructor made them.
    m_menuEntries[0]->setAccessibleName(names.gameMenuStrip);
    m_menuEntries[1]->setAccessibleName(names.helpMenuStrip);
    m_menuEntries[2]->setAccessibleName(names.gameMenuStrip);
    m_menuEntries[3]->setAccessibleName(names.helpMenuStrip);
    m_boardPanel->setAccessibleName(names.boardPanel);
    m_grid->setAccessibleName(names.grid);
    m_status->setAccessibleDescription(names.status);
    nameValues();
}

void MainWindow::nameValues() {
    // The headings are pointed at, not copied, so each call reads the names stored last.
    const std::pair<SkinLabel*, const QString*> values[] = {
        {m_player, &m_names.playerHeading},   {m_playerEnglish, &m_names.playerHeading},
        {m_package, &m_names.packageHeading}, {m_packageEnglish, &m_names.packageHeading},
        {m_round, &m_names.roundHeading},     {m_roundEnglish, &m_names.roundHeading},
        {m_time, &m_names.timeHeading},       {m_timeEnglish, &m_names.timeHeading},
    };
    for (const auto& [label, heading] : values) {
        label->setAccessibleName(labelledValue(*heading, label->text()));
    }
}

void MainWindow::announce(const QString& text) {
    // For a repeated text the name-change notice is sent directly rather than setting the same
    // name again.
    if (m_status->accessibleName() == text) {
        announceNameChanged(m_status);  // said again
    } else {
        m_status->setAccessibleName(text);
    }
    // Emitted for new and repeated texts alike.
    emit statusAnnounced(text);
}

QWidget* MainWindow::statusLine() const {
    return m_status;
}

BoardLabels MainWindow::labels() const {
    // In BoardLabels order: caption, player, English player, package, round and time.
    return {m_boardCaption->text(), m_player->text(), m_playerEnglish->text(),
            m_package->text(),      m_round->text(),  m_time->text()};
}

QWidget* MainWindow::boardPanel() const {
    return m_boardPanel;
}

QWidget* MainWindow::gridImage() const {
    return m_grid;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A close request from the window manager (Alt+F4, the taskbar) ends the
    // game the same way as the close button, so nothing earned is lost. The
    // program quits on its own terms; the window itself stays.
    event->ignore();
    emit closeRequested();
}

void MainWindow::changeEvent(QEvent* event) {
    // The base handling runs first; minimisedChanged is emitted only when the minimised state
    // flips, not on every window state change.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        const bool minimised = isMinimized();
        if (minimised != m_minimised) {
            m_minimised = minimised;
            emit minimisedChanged(minimised);
        }
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier) {
        event->accept();  // never closed from the keyboard
        return;
    }
    // F1 is taken with any modifiers, F3 only with none.
    if (event->key() == Qt::Key_F1) {
        event->accept();
        emit helpRequested();
        return;
    }
    if (event->key() == Qt::Key_F3 && event->modifiers() == Qt::NoModifier) {
        event->accept();
        emit recordsRequested();
        return;
    }
    // The event goes out ignored, so a receiver claims it by accepting; if none does, QWidget's
    // own handling gets it.
    event->ignore();
    emit keyPressed(event);
    if (!event->isAccepted()) {
        QWidget::keyPressEvent(event);
    }
}

bool MainWindow::focusNextPrevChild(bool) {
    // Answering false keeps Tab and Shift+Tab from moving focus between children, so they arrive
    // in keyPressEvent.
    return false;
}

void MainWindow::onTitlePressed(QMouseEvent* event) {
    emit titleDragStarted();
    m_dragging = true;
    // Screen positions are used, so the window moving under the cursor does not change the
    // measured movement.
    m_dragLast = event->globalPosition().toPoint();
}

void MainWindow::onTitleMoved(QMouseEvent* event) {
    if (!m_dragging) {
        return;
    }
    const QPoint cursor = event->globalPosition().toPoint();
    // From the last cursor position: (100, 50) then (103, 48) gives (3, -2), which moves the
    // window and goes out with titleDragged; a zero movement does neither.
    const QPoint delta = cursor - m_dragLast;
    m_dragLast = cursor;
    if (delta.isNull()) {
        return;
    }
    m_place->moveBy(delta);
    emit titleDragged(delta);
}

}  // namespace tavora
