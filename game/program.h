#pragma once

#include <QObject>
#include <memory>

#include "game/program_state.h"
#include "look/rgb_image.h"

namespace tavora {

class MainWindow;

// The running game: it owns every window and carries out what the user asks
// for through them, on the program-wide state it is given.
class Program : public QObject {
    Q_OBJECT
public:
    // executableFolder is where the running program lives.
    Program(ProgramState& state, QString executableFolder);
    ~Program() override;

    // Shows the main window; its first showing runs the start-up work.
    void start();
    // Set when start-up decided the program cannot go on; main() then quits
    // as soon as the message loop runs.
    bool quitRequested() const { return m_quitRequested; }
    // What happens after the message loop has ended.
    void shutdown();

    void quitGame();
    void openHelp();
    void openHomePage();

    MainWindow& mainWindow() { return *m_mainWindow; }
    ProgramState& state() { return m_state; }
    const RgbImage& gridTiles() const { return m_gridTiles; }
    const RgbImage& gridCanvas() const { return m_gridCanvas; }

private:
    void initMainWindow();
    void placeMainWindow();
    void showGrid();

    ProgramState& m_state;
    QString m_executableFolder;
    bool m_quitRequested = false;
    RgbImage m_gridTiles;
    RgbImage m_gridCanvas;
    std::unique_ptr<MainWindow> m_mainWindow;
};

}  // namespace tavora
