/*
 * Ties the game together: it owns the main window, one window per piece, the appearance and its
 * loader, the clock and the dialogs, all built in the constructor. The folders, skins, packages,
 * players and statistics are loaded only when the main window is first shown. Signals from the
 * piece windows, the main window and the menu go to the play object, or to the menu and dialogs.
 * In turn, Program serves play as its display: it places, draws, shows and hides pieces, draws the
 * grid outline, sets the labels, runs the clock and schedules delayed actions. All game state
 * lives in the shared ProgramState.
 */
#include "game/program.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QUrl>

#include "data/configuration.h"
#include "data/package_file.h"
#include "game/main_window.h"
#include "game/piece_window.h"
#include "look/appearance.h"
#include "look/appearance_loader.h"
#include "look/builtin_resources.h"
#include "model/board_rules.h"
#include "model/messages.h"
#include "model/piece_rules.h"
#include "model/sound.h"
#include "model/storage.h"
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
#include "ui/settings_window.h"
#include "ui/skin_dialog.h"
#include "ui/statistics_window.h"

namespace tavora {
namespace {
const QUrl kHomePage(QStringLiteral("https://tavora.example.org/"));
}

Program::Program(ProgramState& state, Messages& messages, Sound& sound, Storage& storage,
                 QString executableFolder)
    : m_state(state),
      m_messages(messages),
      m_sound(sound),
      m_storage(storage),
      m_executableFolder(std::move(executableFolder)),
      m_appDataFolder(applicationDataFolder()),
      m_play(state, *this) {
    // Dates in the players and statistics files follow the regional
    // settings, read once.
    m_state.shortDateFormat = QLocale::system().dateFormat(QLocale::ShortFormat);
    // The main window comes first; the board bitmaps are made with it.
    m_mainWindow = std::make_unique<MainWindow>();
    m_gridTiles = builtinJpeg(QStringLiteral("siatka"));
    m_gridCanvas = RgbImage(kGridImageSize, kGridImageSize);
    // The appearance starts in the language code the settings hold at this point.
    m_appearance = std::make_unique<Appearance>(m_state.settings.languageCode);
    m_appearanceLoader = std::make_unique<AppearanceLoader>(m_state, *m_appearance, m_messages);
    createPieceWindows();
    connect(m_appearance.get(), &Appearance::skinChanged, this, &Program::showSkin);
    // New piece tiles are redrawn onto the pieces only in a player game or on a random board.
    connect(m_appearance.get(), &Appearance::pieceTilesChanged, this, [this] {
        const int mode = m_state.game.gameMode;
        if (mode == kPlayerGame || mode == kRandomBoard) {
            m_play.redrawPieces();
        }
    });

    // The precise timer keeps each tick close to kClockPeriodMs. Every tick is handed to play.
    m_clock.setTimerType(Qt::PreciseTimer);
    m_clock.setInterval(kClockPeriodMs);
    connect(&m_clock, &QTimer::timeout, this, [this] { m_play.clockTick(); });

    MainWindow* main = m_mainWindow.get();
    // The folders, files and skins are set up only once the window is on screen. The grid is
    // cleared after that set-up.
    connect(main, &MainWindow::firstShown, this, [this] {
        initMainWindow();
        clearGrid(m_state.game.gridCells);
    });
    connect(main, &MainWindow::closeRequested, this, &Program::quitGame);
    connect(main, &MainWindow::helpRequested, this, &Program::openHelp);
    // Minimising goes straight to the main window and does not pass through Program.
    connect(main, &MainWindow::minimiseRequested, main, &QWidget::showMinimized);
    connect(main, &MainWindow::titleDragged, this,
            [this](QPoint delta) { m_play.followMainWindow(delta); });

    // The dialogs need the appearance loader created above. wireMenu needs the menu window made
    // here, so it runs after this call.
    createDialogs();
    wireMenu();
}

Program::~Program() = default;

void Program::createPieceWindows() {
    for (int n = 1; n <= kPieceCount; ++n) {
        // Each piece window has the main window as its owner, so it goes away with the main
        // window.
        auto* window = new PieceWindow(n, m_mainWindow.get());
        m_pieces[static_cast<size_t>(n - 1)] = window;
        connect(window, &PieceWindow::pressed, this, [this](int piece, QPoint cursor, bool aid) {
            m_play.piecePress(piece, cursor, aid);
        });
        connect(window, &PieceWindow::dragged, this,
                [this](int piece, QPoint cursor) { m_play.pieceDrag(piece, cursor); });
        connect(window, &PieceWindow::released, this,
                [this](int piece) { m_play.pieceDrop(piece); });
        connect(window, &PieceWindow::aidToggled, this, [this] { m_play.toggleAidMode(); });
    }
}

PieceWindow& Program::pieceWindow(int n) {
    // A number outside 1..10 gives piece 1's window.
    return *m_pieces[static_cast<size_t>(n >= 1 && n <= kPieceCount ? n - 1 : 0)];
}

void Program::start() {
    placeMainWindow();
    m_mainWindow->show();
}

void Program::placeMainWindow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen != nullptr ? screen->geometry().width() : kMainWidth;
    // With no primary screen, the window's own width stands in for the screen's width.
    m_mainWindow->place().moveTo(QPoint(mainWindowLeft(screenWidth), kMainWindowTop));
}

void Program::initMainWindow() {
    // start placed the window before showing it. Here it is put at that place again now that it is
    // shown.
    placeMainWindow();
    m_state.folders.programFolder = findProgramFolder(m_executableFolder);
    // The custom folder is cleared so that resolveFolders works it out afresh. If resolveFolders
    // fails, the user is warned and start-up goes on.
    m_state.folders.customDataFolder.clear();
    if (!resolveFolders(m_state.folders, m_state.settings, m_appDataFolder, m_state.random)) {
        reportMissingDataFolder();
    }
    // Skins and piece sets, once the folders and the configuration are known
    // and before the captions. A damaged archive ends the program: nothing
    // more is set up and no further message is shown.
    if (!loadAppearanceAtStart()) {
        return;
    }
    showSkin();
    applyLanguage();
    m_mainWindow->setBoardPanelVisible(false);

    GameState& game = m_state.game;
    game.currentPackageName.clear();
    game.currentBoardName.clear();
    game.currentPackageAuthor.clear();
    game.currentPackageFile.clear();
    game.gameMode = kNoGame;
    game.inputEnabled = true;
    // A new session starts with no unsaved player changes and with the aid off and unarmed.
    game.playersDirty = false;
    m_state.interaction.aidMode = false;
    m_state.interaction.aidArmed = false;

    listPackagesAtStart();

    m_state.players.clear();
    m_state.statistics.clear();
    if (QFileInfo::exists(m_state.folders.playersFile)) {
        m_storage.readPlayers();
    }
    if (QFileInfo::exists(m_state.folders.statisticsFile)) {
        m_storage.readStatistics();
    }
    // The seed comes from the current time in milliseconds, cast to the generator's seed type. It
    // is set after resolveFolders has already been handed the generator.
    m_state.random.seed(
        static_cast<std::mt19937::result_type>(QDateTime::currentMSecsSinceEpoch()));
}

void Program::listPackagesAtStart() {
    const PackageListing listing = listPackages(m_state.folders.programFolder);
    m_state.packages = listing.packages;
    const QString& language = m_state.settings.languageCode;
    // A folder without package files ends the program after the warning. Damaged files only
    // produce one warning each, and the rest of the listing is kept.
    if (!listing.folderHasFiles) {
        m_messages.showWarning(messageText(static_cast<int>(MessageCode::NoPackageFiles)));
        m_quitRequested = true;  // the program ends once its message loop runs
        return;
    }
    for (const QString& name : listing.damagedFiles) {
        m_messages.showWarning(damagedPackageFileMessage(name, language));
    }
}

bool Program::loadAppearanceAtStart() {
    // A failed listing stops start-up: loadAppearanceAtStart returns false, and initMainWindow
    // then skips the skin, the captions and the files.
    if (!m_appearanceLoader->listAppearance()) {
        m_quitRequested = true;
        return false;
    }
    // The settings window shows the lists as they were built.
    m_settings->drawLists();
    m_appearanceLoader->loadSkin(SkinLoadMode::StartUp);
    m_appearanceLoader->loadPieceSet(PieceSetLoadMode::StartUp);
    return true;
}

void Program::loadSkin(SkinLoadMode mode) {
    m_appearanceLoader->loadSkin(mode);
}

void Program::loadPieceSet(PieceSetLoadMode mode) {
    m_appearanceLoader->loadPieceSet(mode);
}

void Program::reloadLanguagePictures() {
    // A language change reloads only the skin's language pictures, not the whole skin.
    m_appearanceLoader->loadSkin(SkinLoadMode::LanguageOnly);
}

void Program::showSkin() {
    const Appearance& look = *m_appearance;
    // The four pictures are passed to the main window together, so each skin change replaces all
    // of them.
    m_mainWindow->setPictures(look.picture(SkinSlot::MainBackground),
                              look.picture(SkinSlot::BoardPanel), look.picture(SkinSlot::MenuStrip),
                              look.picture(SkinSlot::EnglishPanel));
}

void Program::quitGame() {
    // Elsewhere a failed write is tried again at the next occasion; at the
    // end there is none, so the user is told before the progress is lost.
    if (m_state.game.playersDirty && !m_storage.writePlayers()) {
        reportUnwrittenFile(m_state.folders.playersFile);
    }
    // exit(0) ends the event loop. Saving the settings is left to shutdown.
    QCoreApplication::exit(0);
}

void Program::shutdown() {
    // If saving fails, the config file is reported with the same rule as any other unwritten file.
    if (!saveSettings(m_state.folders, m_state.settings, m_appDataFolder, m_state.random)) {
        reportUnwrittenFile(m_state.folders.configFile);
    }
}

void Program::reportMissingDataFolder() {
    // The flag is set before the warning, so reportUnwrittenFile will not report the missing
    // folder a second time.
    m_dataFolderReported = true;
    m_messages.showWarning(
        dataFolderMissingMessage(m_state.folders.dataFolder, m_state.settings.languageCode));
}

void Program::reportUnwrittenFile(const QString& path) {
    // Without its folder no file can be written: that is the cause to tell,
    // once, not a full disk.
    if (!m_state.folders.dataFolder.isEmpty() && !QFileInfo(m_state.folders.dataFolder).isDir()) {
        if (!m_dataFolderReported) {
            reportMissingDataFolder();
        }
        return;
    }
    m_messages.showWarning(fileNotWrittenMessage(path, m_state.settings.languageCode));
}

void Program::openHelp() {
    // The program folder is joined without a separator, so its path must end with one.
    openFileWithDesktop(m_state.folders.programFolder + QStringLiteral("Pomoc/index.htm"));
}

void Program::openHomePage() {
    openWithDesktop(kHomePage);
}

// ---- What play shows -----------------------------------------------------

QPoint Program::mainPosition() const {
    return m_mainWindow->place().place();
}

QPoint Program::piecePosition(int n) const {
    // n goes straight to n - 1 here, with no clamping as in pieceWindow, so it must lie in
    // 1..kPieceCount.
    return m_pieces[static_cast<size_t>(n - 1)]->place().place();
}

void Program::movePiece(int n, QPoint position) {
    pieceWindow(n).place().moveTo(position);
}

QImage Program::piecePicture(int n) const {
    // Each call draws onto a fresh canvas of the window's size, using the piece's current cells
    // and the appearance's tiles.
    RgbImage canvas(kPieceWindowSize, kPieceWindowSize);
    drawPiece(m_state.game.piece(n), n, m_appearance->pieceTiles(), canvas);
    return toQImage(std::move(canvas));
}

void Program::arrangePiece(int n, QPoint home) {
    PieceWindow& window = pieceWindow(n);
    // The window stays hidden while its mask, picture and place change, so none of these shows on
    // its own. After it is shown, raise puts it in front.
    window.hide();
    window.setShape(pieceRegionRects(m_state.game.piece(n)));
    window.setPicture(piecePicture(n));
    window.place().moveTo(home);
    window.show();
    window.raise();
}

void Program::setPieceVisible(int n, bool visible) {
    PieceWindow& window = pieceWindow(n);
    window.setVisible(visible);
    if (visible) {
        window.raise();
    }
}

bool Program::isPieceVisible(int n) const {
    return m_pieces[static_cast<size_t>(n - 1)]->isVisible();
}

void Program::redrawPiece(int n) {
    pieceWindow(n).setPicture(piecePicture(n));
}

void Program::processPendingEvents() {
    QCoreApplication::processEvents();
}

void Program::playSound(SoundId sound) {
    m_sound.play(sound);
}

void Program::showBoardOutline(const CellGrid& board) {
    // The same grid canvas and tiles are reused on every call. The main window gets the result as
    // a QImage.
    drawBoardOutline(board, m_gridTiles, m_gridCanvas);
    m_mainWindow->setGridImage(toQImage(m_gridCanvas));
}

void Program::setBoardLabels(const BoardLabels& labels) {
    m_mainWindow->setLabels(labels);
}

void Program::setTimeLabels(const QString& time) {
    m_mainWindow->setTimeLabels(time);
}

void Program::setBoardPanelVisible(bool visible) {
    m_mainWindow->setBoardPanelVisible(visible);
}

void Program::setClockRunning(bool running) {
    if (running) {
        m_clock.start();
    } else {
        m_clock.stop();
    }
}

void Program::runLater(int milliseconds, std::function<void()> action) {
    // With this as the context, the action is dropped if Program is destroyed before the delay
    // ends.
    QTimer::singleShot(milliseconds, this, std::move(action));
}

QString Program::messageText(int code) const {
    const Settings& settings = m_state.settings;
    // The qualified call reaches the free function of the same name, which this member hides. The
    // free function also gets the skin and piece-set names.
    return tavora::messageText(code, settings.languageCode, settings.skinName,
                               settings.pieceSetName);
}

void Program::showWarning(const QString& text) {
    m_messages.showWarning(text);
}

bool Program::readPackage(const QString& filePath, Package& into) {
    return m_storage.readPackage(filePath, into);
}

void Program::packageFinished() {
    hideMenu();
    m_congratulations->showCongratulations();
}

// ---- The game menu and the dialogs -----------------------------------------

void Program::createDialogs() {
    // The context holds references to the shared objects, plus a function that reads the main
    // window's place at the moment each call is made.
    m_dialogContext = std::unique_ptr<DialogContext>(new DialogContext{
        m_state, m_storage, m_messages, m_play, *m_appearance, [this] { return mainPosition(); }});
    // Children of the main window: modal over it, and gone with it.
    QWidget* main = m_mainWindow.get();
    m_menu = new MenuWindow(
        *m_appearance, [this] { return m_state.settings.languageCode; }, main);
    m_newPlayer = new NewPlayerWindow(*m_dialogContext, main);
    m_continue = new ContinueWindow(*m_dialogContext, main);
    m_statistics = new StatisticsWindow(*m_dialogContext, main);
    m_about = new AboutWindow(*m_dialogContext, main);
    m_congratulations = new CongratulationsWindow(*m_dialogContext, main);
    m_settings = new SettingsWindow(*m_dialogContext, *m_appearanceLoader, main);
    // A recorded result opens the statistics at page 1; the Statistics menu entry opens page 0.
    connect(m_congratulations, &CongratulationsWindow::resultRecorded, this,
            [this] { m_statistics->showStatistics(1); });
}

void Program::wireMenu() {
    MainWindow* main = m_mainWindow.get();
    // The interface does not respond during the pause after a solved board.
    connect(main, &MainWindow::menuStripClicked, this, [this](int page) {
        if (!m_play.isPausing()) {
            showMenu(page);
        }
    });
    // Moving along the strip switches pages, but only while the menu shows.
    connect(main, &MainWindow::menuStripHovered, this, [this](int page) {
        if (m_menu->isVisible() && !m_play.isPausing()) {
            showMenu(page);
        }
    });
    connect(main, &MainWindow::backgroundPressed, this, &Program::hideMenu);
    connect(main, &MainWindow::titleDragStarted, this, &Program::hideMenu);
    connect(m_menu, &MenuWindow::entryChosen, this, &Program::carryOutMenuEntry);
}

void Program::showMenu(int page) {
    // Any page number other than Game or Help is ignored.
    if (page == static_cast<int>(MenuPage::Game) || page == static_cast<int>(MenuPage::Help)) {
        m_menu->showMenu(static_cast<MenuPage>(page), mainPosition());
    }
}

void Program::hideMenu() {
    m_menu->hideMenu();
}

// Each entry lets pending window messages run before it goes on, so the
// menu is gone from the screen before anything else shows.
void Program::carryOutMenuEntry(MenuEntry entry) {
    // An entry chosen during the pause after a solved board is dropped.
    if (m_play.isPausing()) {
        return;
    }
    GameState& game = m_state.game;
    switch (entry) {
        case MenuEntry::NewPlayer:
            m_play.hideBoard();
            QCoreApplication::processEvents();
            m_newPlayer->showNewPlayer();
            break;
        case MenuEntry::Continue:
            // The events run before the check, so a warning about an empty list appears after the
            // menu is gone. The board is hidden only when there are players to show.
            QCoreApplication::processEvents();
            if (m_state.players.empty()) {
                showWarning(messageText(static_cast<int>(MessageCode::EmptyPlayersList)));
                break;
            }
            m_play.hideBoard();
            QCoreApplication::processEvents();
            m_continue->showContinue();
            break;
        case MenuEntry::RandomBoard:
            QCoreApplication::processEvents();
            if (game.playersDirty) {
                // The result of this write is not checked. The players stay marked as unsaved when
                // the write fails.
                m_storage.writePlayers();
            }
            // The mode is set before the command, so play already sees a random-board game when it
            // runs.
            game.gameMode = kRandomBoard;
            m_play.randomBoardCommand();
            break;
        case MenuEntry::Statistics:
            QCoreApplication::processEvents();
            if (m_state.statistics.empty()) {
                showWarning(messageText(static_cast<int>(MessageCode::EmptyStatistics)));
                break;
            }
            m_play.hideBoard();
            QCoreApplication::processEvents();
            m_statistics->showStatistics(0);
            break;
        case MenuEntry::Settings:
            QCoreApplication::processEvents();
            openSettings();
            break;
        case MenuEntry::Close:
            QCoreApplication::processEvents();
            quitGame();
            break;
        case MenuEntry::Help:
            QCoreApplication::processEvents();
            openHelp();
            break;
        case MenuEntry::HomePage:
            QCoreApplication::processEvents();
            openHomePage();
            break;
        case MenuEntry::About:
            m_play.hideBoard();
            QCoreApplication::processEvents();
            m_about->showAbout();
            break;
        case MenuEntry::Polish:
        case MenuEntry::English:
            QCoreApplication::processEvents();
            // The new code is stored first, because applyLanguage and the picture reload both read
            // it from the settings.
            m_state.settings.languageCode = QString::fromLatin1(
                entry == MenuEntry::Polish ? kPolishLanguage : kEnglishLanguage);
            applyLanguage();
            reloadLanguagePictures();
            break;
    }
}

void Program::openSettings() {
    m_play.hideBoard();
    QCoreApplication::processEvents();
    // Both ways out bring the board back.
    m_settings->showSettings();
}

void Program::applyLanguage() {
    const std::optional<Captions> captions = captionsFor(m_state.settings.languageCode);
    if (!captions) {
        return;  // an unknown code leaves the captions as they are
    }
    m_menu->setCaptions(*captions);
    m_mainWindow->setButtonHints(captions->helpHint, captions->minimiseHint, captions->closeHint);
    m_mainWindow->setEnglishPanelsVisible(captions->englishPanelsShown);
    // The caption is the language's prefix followed by the current board's name. With no board,
    // only the prefix shows.
    m_mainWindow->setBoardCaption(captions->boardCaptionPrefix + m_state.game.currentBoardName);
}

}  // namespace tavora
