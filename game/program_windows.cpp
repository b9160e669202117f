#include "game/program_windows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QScreen>
#include <QUrl>

#include "game/board_windows.h"
#include "game/main_window.h"
#include "game/piece_window.h"
#include "look/appearance.h"
#include "look/appearance_loader.h"
#include "look/builtin_resources.h"
#include "look/content_listing.h"
#include "model/board_play.h"
#include "model/board_rules.h"
#include "model/messages.h"
#include "model/texts.h"
#include "model/window_rules.h"
#include "platform/program_folder.h"
#include "platform/shell.h"
#include "platform/window_place.h"
#include "ui/about_window.h"
#include "ui/congratulations_window.h"
#include "ui/continue_window.h"
#include "ui/menu_window.h"
#include "ui/new_player_window.h"
#include "ui/records_window.h"
#include "ui/settings_window.h"
#include "ui/skin_dialog.h"
#include "ui/statistics_window.h"
#include "widgets/list_panel.h"

namespace tavora {
namespace {
const QUrl kHomePage(QStringLiteral("https://tavora.example.org/"));
}

ProgramWindows::ProgramWindows(ProgramState& state, Messages& messages, Sound& sound,
                               Storage& storage, QString executableFolder,
                               std::function<void(int)> quit, ContentListingAhead* contentAhead)
    : m_state(state),
      m_messages(messages),
      m_sound(sound),
      m_storage(storage),
      m_executableFolder(std::move(executableFolder)),
      m_quit(std::move(quit)),
      m_contentAhead(contentAhead) {
    // Dates in the players and statistics files follow the regional
    // settings, read once.
    m_state.shortDateFormat = QLocale::system().dateFormat(QLocale::ShortFormat);
    // The built-in pictures for the densest screen: on a high-density one the
    // windows show the 2x pictures, everywhere else the 1x ones.
    m_appearance = std::make_unique<Appearance>(m_state.settings.languageCode,
                                                pictureScaleFor(qGuiApp->devicePixelRatio()));
    m_appearanceLoader = std::make_unique<AppearanceLoader>(m_state, *m_appearance, m_messages);
    // The main window comes first.
    m_mainWindow = std::make_unique<MainWindow>();
    m_boardWindows = std::make_unique<BoardWindows>(m_state, *m_mainWindow, *m_appearance, m_sound);
    m_board = std::make_unique<BoardPlay>(m_state, *m_boardWindows);
    GameEvents& events = *this;
    m_controller =
        std::make_unique<GameController>(m_state, m_storage, m_messages, m_sound, *m_board, events);
    // What the dialogs share; the menu and the dialogs themselves are made
    // when first asked for.
    m_dialogContext = std::unique_ptr<DialogContext>(
        new DialogContext{*m_appearance, [this] { return m_mainWindow->place().place(); }});
    wireMainWindow();
}

ProgramWindows::~ProgramWindows() = default;

PieceWindow& ProgramWindows::pieceWindow(int n) {
    return m_boardWindows->pieceWindow(n);
}

void ProgramWindows::wireMainWindow() {
    BoardPlay& board = *m_board;
    for (int n = 1; n <= kPieceCount; ++n) {
        PieceWindow* window = &m_boardWindows->pieceWindow(n);
        connect(window, &PieceWindow::pressed, this, [&board](int piece, QPoint cursor, bool aid) {
            board.piecePress(piece, cursor, aid);
        });
        connect(window, &PieceWindow::dragged, this,
                [&board](int piece, QPoint cursor) { board.pieceDrag(piece, cursor); });
        connect(window, &PieceWindow::released, this,
                [&board](int piece) { board.pieceDrop(piece); });
        connect(window, &PieceWindow::aidToggled, this, [&board] { board.toggleAidMode(); });
        connect(window, &PieceWindow::keyPressed, this, &ProgramWindows::pressKey);
    }
    connect(&m_boardWindows->clock(), &QTimer::timeout, this, [&board] { board.clockTick(); });

    connect(m_appearance.get(), &Appearance::skinChanged, this, &ProgramWindows::showSkin);
    // New tiles repaint the pieces of a board in play at once.
    connect(m_appearance.get(), &Appearance::pieceTilesChanged, this, [this] {
        if (m_state.game.gameMode != GameMode::None) {
            m_board->redrawPieces();
        }
    });

    MainWindow* main = m_mainWindow.get();
    connect(main, &MainWindow::closeRequested, this, &ProgramWindows::quitGame);
    connect(main, &MainWindow::helpRequested, this, &ProgramWindows::openHelp);
    connect(main, &MainWindow::recordsRequested, this, &ProgramWindows::requestRecords);
    connect(main, &MainWindow::minimiseRequested, main, &QWidget::showMinimized);
    connect(main, &MainWindow::minimisedChanged, this,
            [&board](bool minimised) { board.setMainWindowMinimised(minimised); });
    connect(main, &MainWindow::titleDragged, this,
            [&board](QPoint delta) { board.followMainWindow(delta); });
    // The interface does not respond during the pause after a solved board.
    connect(main, &MainWindow::menuStripClicked, this, [this](int page) {
        if (!m_board->isPausing()) {
            showMenu(page);
        }
    });
    // Moving along the strip switches pages, but only while the menu shows.
    connect(main, &MainWindow::menuStripHovered, this, [this](int page) {
        if (menuShown() && !m_board->isPausing()) {
            showMenu(page);
        }
    });
    connect(main, &MainWindow::backgroundPressed, this, &ProgramWindows::hideMenu);
    connect(main, &MainWindow::titleDragStarted, this, &ProgramWindows::hideMenu);
    connect(main, &MainWindow::keyPressed, this, &ProgramWindows::pressKey);
}

MenuWindow& ProgramWindows::menu() {
    if (m_menu == nullptr) {
        // Like the dialogs, a child of the main window: gone with it.
        m_menu = new MenuWindow(
            *m_appearance, [this] { return m_state.settings.languageCode; }, m_mainWindow.get());
        if (const std::optional<Captions> captions = captionsFor(m_state.settings.languageCode)) {
            m_menu->setCaptions(*captions);
        }
        m_menu->setAccessibleNames(accessibleNames(m_state.settings.languageCode));
        connect(m_menu, &MenuWindow::entryChosen, this, &ProgramWindows::carryOutMenuEntry);
    }
    return *m_menu;
}

bool ProgramWindows::menuShown() const {
    return m_menu != nullptr && m_menu->isVisible();
}

NewPlayerWindow& ProgramWindows::newPlayerWindow() {
    if (m_newPlayer == nullptr) {
        m_newPlayer = new NewPlayerWindow(*m_dialogContext, m_mainWindow.get());
        m_newPlayer->setAccessibleNames(accessibleNames(m_state.settings.languageCode));
        // A dialog closes once what the player chose has been carried out; a
        // choice that cannot be carried out leaves it open, with the message.
        connect(m_newPlayer, &NewPlayerWindow::confirmed, this,
                [this](const QString& name, int package) {
                    if (m_controller->createPlayer(name, package)) {
                        m_newPlayer->accept();
                    }
                });
    }
    return *m_newPlayer;
}

ContinueWindow& ProgramWindows::continueWindow() {
    if (m_continue == nullptr) {
        m_continue = new ContinueWindow(*m_dialogContext, m_mainWindow.get());
        m_continue->setAccessibleNames(accessibleNames(m_state.settings.languageCode));
        connect(m_continue, &ContinueWindow::confirmed, this, [this](int player) {
            if (m_controller->continuePlayer(player)) {
                m_continue->accept();
                return;
            }
            // Writing unsaved progress took in another copy's changes: the
            // rows must name the players as they now stand.
            const QStringList names = playerNames();
            if (m_continue->playerList().textRows() != names) {
                m_continue->listPlayers(names);
            }
        });
    }
    return *m_continue;
}

StatisticsWindow& ProgramWindows::statisticsWindow() {
    if (m_statistics == nullptr) {
        m_statistics = new StatisticsWindow(*m_dialogContext, m_mainWindow.get());
        m_statistics->setAccessibleNames(accessibleNames(m_state.settings.languageCode));
        // Over the statistics, on the package they show.
        connect(m_statistics, &StatisticsWindow::recordsRequested, this,
                [this](const QString& package) { showRecords(package); });
    }
    return *m_statistics;
}

RecordsWindow& ProgramWindows::recordsWindow() {
    if (m_records == nullptr) {
        m_records = new RecordsWindow(*m_dialogContext, m_mainWindow.get());
        m_records->setAccessibleNames(accessibleNames(m_state.settings.languageCode));
    }
    return *m_records;
}

AboutWindow& ProgramWindows::aboutWindow() {
    if (m_about == nullptr) {
        m_about = new AboutWindow(*m_dialogContext, m_mainWindow.get());
        m_about->setAccessibleNames(accessibleNames(m_state.settings.languageCode));
    }
    return *m_about;
}

CongratulationsWindow& ProgramWindows::congratulationsWindow() {
    if (m_congratulations == nullptr) {
        m_congratulations = new CongratulationsWindow(*m_dialogContext, m_mainWindow.get());
        m_congratulations->setAccessibleNames(accessibleNames(m_state.settings.languageCode));
    }
    return *m_congratulations;
}

SettingsWindow& ProgramWindows::settingsWindow() {
    if (m_settings == nullptr) {
        m_settings = new SettingsWindow(*m_dialogContext, m_mainWindow.get());
        m_settings->setAccessibleNames(accessibleNames(m_state.settings.languageCode));
        // The lists as they were built at start.
        m_settings->setLists(m_state.appearance);
    }
    return *m_settings;
}

// ---- Start and end ----------------------------------------------------------

bool ProgramWindows::start() {
    placeMainWindow();
    m_state.folders.programFolder = findProgramFolder(m_executableFolder);
    m_controller->resolveFolders();
    // Skins and piece sets, once the folders and the configuration are known
    // and before the captions. A damaged archive ends the program: nothing
    // more is set up and no further message is shown.
    const QString& programFolder = m_state.folders.programFolder;
    ContentListing content = m_contentAhead != nullptr ? m_contentAhead->take(programFolder)
                                                       : listContent(programFolder);
    if (!loadAppearanceAtStart(content)) {
        return false;
    }
    showSkin();
    applyLanguage();
    resetPlayValues();
    // Without a package file the game cannot go on; the rest of the start
    // still runs, as the settings are saved at the end.
    const bool packagesFound = m_controller->listPackages(std::move(content.packages));
    m_controller->readProgress();
    m_controller->seedRandom(static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    clearGrid(m_state.game.gridCells);
    if (!packagesFound) {
        return false;
    }
    m_mainWindow->show();
    // The keyboard is in the game from the start, with no click needed.
    m_mainWindow->activateWindow();
    return true;
}

void ProgramWindows::placeMainWindow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen != nullptr ? screen->geometry().width() : kMainWidth;
    m_mainWindow->place().moveTo(QPoint(mainWindowLeft(screenWidth), kMainWindowTop));
}

bool ProgramWindows::loadAppearanceAtStart(ContentListing& content) {
    if (!m_appearanceLoader->listAppearance(std::move(content.skins),
                                            std::move(content.pieceSets))) {
        return false;
    }
    // The settings window shows the lists as they were built.
    if (m_settings != nullptr) {
        m_settings->setLists(m_state.appearance);
    }
    m_appearanceLoader->loadSkin(SkinLoadMode::StartUp);
    m_appearanceLoader->loadPieceSet();
    return true;
}

void ProgramWindows::resetPlayValues() {
    m_mainWindow->setBoardPanelVisible(false);
    PlayState& game = m_state.game;
    game.currentPackageName.clear();
    game.currentBoardName.clear();
    game.currentPackageAuthor.clear();
    game.currentPackageFile.clear();
    game.gameMode = GameMode::None;
    game.inputEnabled = true;
    game.playersDirty = false;
    m_state.interaction.aidMode = false;
    m_state.interaction.aidArmed = false;
}

void ProgramWindows::quitGame() {
    m_controller->closeGame();
    m_quit(0);
}

void ProgramWindows::shutdown() {
    m_controller->saveSettings();
}

void ProgramWindows::openHelp() {
    openFileWithDesktop(m_state.folders.programFolder + QStringLiteral("Pomoc/index.htm"));
}

void ProgramWindows::openHomePage() {
    openWithDesktop(kHomePage);
}

// ---- Pictures and captions ---------------------------------------------------

void ProgramWindows::showSkin() {
    const Appearance& look = *m_appearance;
    m_mainWindow->setPictures(
        look.skinPicture(SkinSlot::MainBackground), look.skinPicture(SkinSlot::BoardPanel),
        look.skinPicture(SkinSlot::MenuStrip), look.skinPicture(SkinSlot::EnglishPanel));
    m_mainWindow->setSolveNoteColour(look.frameColour());
}

void ProgramWindows::setLanguage(const QString& languageCode) {
    m_state.settings.languageCode = languageCode;
    applyLanguage();
    m_appearanceLoader->loadSkin(SkinLoadMode::LanguageOnly);
}

void ProgramWindows::applyLanguage() {
    // Screen readers hear every window in the language in force, Polish or
    // English, like the messages.
    const AccessibleNames names = accessibleNames(m_state.settings.languageCode);
    m_mainWindow->setAccessibleNames(names);
    for (SkinDialog* dialog :
         std::initializer_list<SkinDialog*>{m_newPlayer, m_continue, m_statistics, m_about,
                                            m_congratulations, m_settings, m_records}) {
        // A dialog not made yet is named when it is made.
        if (dialog != nullptr) {
            dialog->setAccessibleNames(names);
        }
    }
    for (int n = 1; n <= kPieceCount; ++n) {
        m_boardWindows->pieceStateChanged(n);
    }

    const std::optional<Captions> captions = captionsFor(m_state.settings.languageCode);
    if (!captions) {
        return;  // an unknown code leaves the captions as they are
    }
    m_mainWindow->setButtonHints(captions->helpHint, captions->minimiseHint, captions->closeHint);
    m_mainWindow->setEnglishPanelsVisible(captions->englishPanelsShown);
    m_mainWindow->setBoardCaption(captions->boardCaptionPrefix + m_state.game.currentBoardName);
    // A menu not made yet gets its captions and names when it is made.
    if (m_menu != nullptr) {
        m_menu->setCaptions(*captions);
        m_menu->setAccessibleNames(names);  // the help entry is named after its caption
    }
}

// ---- The game menu and the dialogs -------------------------------------------

void ProgramWindows::showMenu(int page) {
    if (page == static_cast<int>(MenuPage::Game) || page == static_cast<int>(MenuPage::Help)) {
        menu().showMenu(static_cast<MenuPage>(page), m_mainWindow->place().place());
    }
}

void ProgramWindows::hideMenu() {
    if (m_menu != nullptr) {
        m_menu->hideMenu();
    }
}

void ProgramWindows::openMenuFromKeyboard() {
    if (m_board->isPausing()) {
        return;
    }
    showMenu(static_cast<int>(MenuPage::Game));
    menu().highlightFirstEntry();
}

void ProgramWindows::pressKey(QKeyEvent* event) {
    if (QApplication::activeModalWidget() != nullptr) {
        return;  // a dialog has the keyboard
    }
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_F1) {
        event->accept();
        openHelp();
        return;
    }
    if (key == Qt::Key_F10 && modifiers == Qt::NoModifier) {
        event->accept();
        openMenuFromKeyboard();
        return;
    }
    if (key == Qt::Key_F3 && modifiers == Qt::NoModifier) {
        event->accept();
        requestRecords();
        return;
    }
    if (menuShown()) {
        if (m_menu->handleKey(event)) {
            event->accept();
        }
        return;
    }

    BoardPlay& board = *m_board;
    const bool shift = modifiers == Qt::ShiftModifier;
    if ((key == Qt::Key_Backtab || key == Qt::Key_Tab) && shift) {
        board.pickPreviousPiece();
    } else if (modifiers != Qt::NoModifier) {
        return;
    } else if (key == Qt::Key_Tab) {
        board.pickNextPiece();
    } else if (key == Qt::Key_Backtab) {
        board.pickPreviousPiece();
    } else if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        board.pickPiece(key - Qt::Key_0);
    } else if (key == Qt::Key_0) {
        board.pickPiece(10);
    } else if (key == Qt::Key_Left) {
        board.movePickedPiece(-1, 0);
    } else if (key == Qt::Key_Right) {
        board.movePickedPiece(1, 0);
    } else if (key == Qt::Key_Up) {
        board.movePickedPiece(0, -1);
    } else if (key == Qt::Key_Down) {
        board.movePickedPiece(0, 1);
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        board.dropPickedPiece();
    } else if (key == Qt::Key_Escape) {
        board.sendPickedPieceHome();
    } else {
        return;
    }
    event->accept();
}

void ProgramWindows::carryOutMenuEntry(MenuEntry entry) {
    if (m_board->isPausing()) {
        return;
    }
    // The menu is gone from the screen before anything else shows.
    hideMenu();
    QCoreApplication::processEvents();
    switch (entry) {
        case MenuEntry::NewPlayer:
            openNewPlayer();
            break;
        case MenuEntry::Continue:
            if (m_controller->checkPlayersToContinue()) {
                openContinue();
            }
            break;
        case MenuEntry::RandomBoard:
            m_controller->randomBoard();
            break;
        case MenuEntry::Statistics:
            if (m_controller->checkStatisticsToShow()) {
                openStatistics(QString());
            }
            break;
        case MenuEntry::Settings:
            openSettings();
            break;
        case MenuEntry::Close:
            quitGame();
            break;
        case MenuEntry::Help:
            openHelp();
            break;
        case MenuEntry::HomePage:
            openHomePage();
            break;
        case MenuEntry::About:
            runDialog([this] { return aboutWindow().run(); });
            break;
        case MenuEntry::Polish:
        case MenuEntry::English:
            setLanguage(QString::fromLatin1(entry == MenuEntry::Polish ? kPolishLanguage
                                                                       : kEnglishLanguage));
            break;
    }
}

void ProgramWindows::runDialog(const std::function<int()>& open) {
    m_board->hideBoard();
    open();
    // A game prepared by the dialog starts now that it is gone; otherwise the
    // interrupted game comes back as it was.
    if (m_controller->hasPreparedGame()) {
        m_controller->startPreparedGame();
    } else {
        m_board->showBoard();
    }
    // The keyboard comes back to the game, not to wherever the window system
    // put it when the dialog went.
    m_mainWindow->activateWindow();
}

void ProgramWindows::openNewPlayer() {
    QStringList names;
    for (const PackageInfo& package : m_state.packages) {
        names << package.name;
    }
    runDialog([this, &names] { return newPlayerWindow().run(names); });
}

QStringList ProgramWindows::playerNames() const {
    QStringList names;
    for (const PlayerRecord& player : m_state.players) {
        names << player.name;
    }
    return names;
}

void ProgramWindows::openContinue() {
    const QStringList names = playerNames();
    runDialog([this, &names] { return continueWindow().run(names); });
}

void ProgramWindows::openStatistics(const QString& package) {
    runDialog([this, &package] { return statisticsWindow().run(m_state.statistics, package); });
}

void ProgramWindows::requestRecords() {
    // Nothing opens during the pause after a solved board.
    if (!m_board->isPausing()) {
        hideMenu();
        openRecords();
    }
}

void ProgramWindows::openRecords() {
    runDialog([this] { return showRecords(m_state.game.currentPackageName); });
}

int ProgramWindows::showRecords(const QString& package) {
    m_controller->refreshRecords();
    return recordsWindow().run(
        m_state.history, m_controller->recordsOwnerInPlay(), package,
        [this](const QString& name) { return m_controller->boardNamesOf(name); },
        m_state.settings.languageCode);
}

void ProgramWindows::openSettings() {
    runDialog([this] {
        const AppearanceState& look = m_state.appearance;
        SettingsWindow& settings = settingsWindow();
        const int result = settings.run(look.skinIndex, look.pieceSetIndex);
        if (result == QDialog::Accepted) {
            m_appearanceLoader->applyChoice(settings.chosenSkin(), settings.chosenPieceSet());
        }
        return result;
    });
}

void ProgramWindows::packageFinished(const FinishedPackage& result) {
    m_mainWindow->announce(
        announcementText(Announcement::PackageFinished, m_state.settings.languageCode));
    hideMenu();
    QCoreApplication::processEvents();
    congratulationsWindow().run(congratulationsText(m_state.settings.languageCode,
                                                    result.playerName, result.packageName,
                                                    result.boardCount, result.seconds));
    openStatistics(m_state.game.currentPackageName);
}

void ProgramWindows::boardRecorded(const SolveNote& note) {
    const QString& language = m_state.settings.languageCode;
    const QString text = solveNoteText(note, language);
    m_mainWindow->showSolveNote(text);
    // After "Board solved.", the status line says the time.
    m_mainWindow->announce(text);
}

}  // namespace tavora
