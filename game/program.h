#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <memory>

#include "model/play.h"
#include "model/program_state.h"
#include "pictures/rgb_image.h"

namespace tavora {

class AboutWindow;
class Appearance;
class AppearanceLoader;
class CongratulationsWindow;
class ContinueWindow;
class MainWindow;
class MenuWindow;
class Messages;
class NewPlayerWindow;
class PieceWindow;
class SettingsWindow;
class Sound;
class StatisticsWindow;
class Storage;
struct DialogContext;
enum class MenuEntry;

// The running game: it owns every window, turns what the user does in them
// into calls on the rules of play, and shows what the rules decide.
class Program : public QObject, private PlayView {
    Q_OBJECT
public:
    // executableFolder is where the running program lives.
    Program(ProgramState& state, Messages& messages, Sound& sound, Storage& storage,
            QString executableFolder);
    ~Program() override;

    // Shows the main window; its first showing runs the start-up work.
    void start();
    // Set when start-up decided the program cannot go on; main() then quits
    // as soon as the message loop runs.
    bool quitRequested() const { return m_quitRequested; }
    // What happens after the message loop has ended: the settings are saved,
    // and a failure to save them is told, not lost.
    void shutdown();

    void quitGame();

    // Applies the skin of state().appearance.skinIndex (Change, after the
    // settings window's choice) or reloads the pictures that carry words in
    // the current language (LanguageOnly). Faults fall back to the built-in
    // skin with a message.
    void loadSkin(SkinLoadMode mode);
    // Applies the piece set named by the settings; the pieces of a board in
    // play are repainted.
    void loadPieceSet(PieceSetLoadMode mode);
    // After a language switch: the skin's pictures that carry words, in the
    // new language.
    void reloadLanguagePictures();
    void openHelp();
    void openHomePage();

    // The game menu under the main window's menu strip: page 1 the game
    // entries, page 2 the help entries.
    void showMenu(int page);
    void hideMenu();
    // Puts the captions of the language in force on the menu and the main
    // window; an unknown language code leaves them as they are.
    void applyLanguage();
    // The settings window, from the menu: the game hides while it is open.
    void openSettings();

    MainWindow& mainWindow() { return *m_mainWindow; }
    MenuWindow& menu() { return *m_menu; }
    NewPlayerWindow& newPlayerWindow() { return *m_newPlayer; }
    ContinueWindow& continueWindow() { return *m_continue; }
    StatisticsWindow& statisticsWindow() { return *m_statistics; }
    AboutWindow& aboutWindow() { return *m_about; }
    CongratulationsWindow& congratulationsWindow() { return *m_congratulations; }
    SettingsWindow& settingsWindow() { return *m_settings; }
    PieceWindow& pieceWindow(int n);
    Play& play() { return m_play; }
    Appearance& appearance() { return *m_appearance; }
    ProgramState& state() { return m_state; }
    const QTimer& clock() const { return m_clock; }

private:
    void initMainWindow();
    void reportMissingDataFolder();
    // A user file could not be written at the end of the run.
    void reportUnwrittenFile(const QString& path);
    bool loadAppearanceAtStart();
    void placeMainWindow();
    void createPieceWindows();
    void listPackagesAtStart();
    void showSkin();
    QImage piecePicture(int n) const;

    // The game menu and the dialog windows.
    void createDialogs();
    void wireMenu();
    void carryOutMenuEntry(MenuEntry entry);

    // PlayView
    QPoint mainPosition() const override;
    QPoint piecePosition(int n) const override;
    void movePiece(int n, QPoint position) override;
    void arrangePiece(int n, QPoint home) override;
    void setPieceVisible(int n, bool visible) override;
    bool isPieceVisible(int n) const override;
    void redrawPiece(int n) override;
    void processPendingEvents() override;
    void playSound(SoundId sound) override;
    void showBoardOutline(const CellGrid& board) override;
    void setBoardLabels(const BoardLabels& labels) override;
    void setTimeLabels(const QString& time) override;
    void setBoardPanelVisible(bool visible) override;
    void setClockRunning(bool running) override;
    void runLater(int milliseconds, std::function<void()> action) override;
    QString messageText(int code) const override;
    void showWarning(const QString& text) override;
    bool readPackage(const QString& filePath, Package& into) override;
    void packageFinished() override;

    ProgramState& m_state;
    Messages& m_messages;
    Sound& m_sound;
    Storage& m_storage;
    QString m_executableFolder;
    QString m_appDataFolder;  // the user's application data folder
    bool m_quitRequested = false;
    bool m_dataFolderReported = false;  // the user was told it cannot be made
    RgbImage m_gridTiles;
    RgbImage m_gridCanvas;
    std::unique_ptr<Appearance> m_appearance;
    std::unique_ptr<AppearanceLoader> m_appearanceLoader;
    QTimer m_clock;
    Play m_play;
    // What the dialogs work with; it outlives them.
    std::unique_ptr<DialogContext> m_dialogContext;
    std::unique_ptr<MainWindow> m_mainWindow;
    std::array<PieceWindow*, kPieceCount> m_pieces{};  // owned by the main window
    // The menu and the dialogs (owned by the main window).
    MenuWindow* m_menu = nullptr;
    NewPlayerWindow* m_newPlayer = nullptr;
    ContinueWindow* m_continue = nullptr;
    StatisticsWindow* m_statistics = nullptr;
    AboutWindow* m_about = nullptr;
    CongratulationsWindow* m_congratulations = nullptr;
    SettingsWindow* m_settings = nullptr;
};

}  // namespace tavora
