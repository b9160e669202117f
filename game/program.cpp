#include "game/program.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#include "game/board_rules.h"
#include "game/main_window.h"
#include "game/window_rules.h"
#include "platform/builtin_resources.h"
#include "platform/program_folder.h"
#include "platform/shell.h"
#include "platform/window_place.h"

namespace tavora {
namespace {
const QUrl kHomePage(QStringLiteral("https://tavora.example.org/"));
}

Program::Program(ProgramState& state, QString executableFolder)
    : m_state(state), m_executableFolder(std::move(executableFolder)) {
    // The main window comes first; the board bitmaps are made with it.
    m_mainWindow = std::make_unique<MainWindow>();
    m_gridTiles = builtinJpeg(QStringLiteral("siatka"));
    m_gridCanvas = RgbImage(kGridImageSize, kGridImageSize);

    connect(m_mainWindow.get(), &MainWindow::firstShown, this, [this] {
        initMainWindow();
        clearGrid(m_state.game.gridCells);
    });
    connect(m_mainWindow.get(), &MainWindow::closeRequested, this, &Program::quitGame);
    connect(m_mainWindow.get(), &MainWindow::helpRequested, this, &Program::openHelp);
    connect(m_mainWindow.get(), &MainWindow::minimiseRequested, m_mainWindow.get(),
            &QWidget::showMinimized);
}

Program::~Program() = default;

void Program::start() {
    placeMainWindow();
    m_mainWindow->show();
}

void Program::placeMainWindow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen != nullptr ? screen->geometry().width() : kMainWidth;
    m_mainWindow->place().moveTo(QPoint(mainWindowLeft(screenWidth), kMainWindowTop));
}

void Program::initMainWindow() {
    placeMainWindow();
    m_state.folders.programFolder = findProgramFolder(m_executableFolder);
    m_mainWindow->setPictures(toQImage(builtinJpeg(QStringLiteral("oknoglowne"))),
                              toQImage(builtinJpeg(QStringLiteral("oknorozgrywki"))),
                              toQImage(builtinJpeg(QStringLiteral("menugame"))),
                              toQImage(builtinJpeg(QStringLiteral("aboutgame"))));
    m_mainWindow->setEnglishPanelsVisible(!isPolish(m_state.settings.languageCode));
    m_mainWindow->setBoardPanelVisible(false);

    GameState& game = m_state.game;
    game.currentPackageName.clear();
    game.currentBoardName.clear();
    game.currentPackageAuthor.clear();
    game.currentPackageFile.clear();
    game.gameMode = kNoGame;
    game.inputEnabled = true;
    game.playersDirty = false;
    m_state.interaction.aidMode = false;
    m_state.interaction.aidArmed = false;

    m_state.players.clear();
    m_state.statistics.clear();
    m_state.random.seed(static_cast<std::mt19937::result_type>(
        QDateTime::currentMSecsSinceEpoch()));
}

void Program::showGrid() {
    m_mainWindow->setGridImage(toQImage(m_gridCanvas));
}

void Program::quitGame() {
    QCoreApplication::exit(0);
}

void Program::shutdown() {}

void Program::openHelp() {
    openFileWithDesktop(m_state.folders.programFolder + QStringLiteral("Pomoc/index.htm"));
}

void Program::openHomePage() { openWithDesktop(kHomePage); }

}  // namespace tavora
