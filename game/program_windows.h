#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

#include "model/game_controller.h"
#include "model/program_state.h"

class QKeyEvent;

namespace tavora {

class AboutWindow;
class Appearance;
class AppearanceLoader;
class BoardPlay;
class BoardWindows;
class CongratulationsWindow;
class ContentListingAhead;
struct ContentListing;
class ContinueWindow;
class MainWindow;
class MenuWindow;
class Messages;
class NewPlayerWindow;
class PieceWindow;
class RecordsWindow;
class SettingsWindow;
class Sound;
class StatisticsWindow;
class Storage;
struct DialogContext;
enum class MenuEntry;

// The program's windows and how they are wired: it builds the main window,
// the piece windows, the menu and the dialogs, runs the start-up, and turns
// what the user does in them into calls on the board in play, the game's
// controller and the appearance loader. It decides nothing of the game
// itself.
class ProgramWindows : public QObject, private GameEvents {
    Q_OBJECT
public:
    // executableFolder is where the running program lives; quit ends the
    // message loop with a status. With contentAhead, start-up takes the
    // program folder's lists from it (made while the windows were built);
    // without, it makes them when it comes to them.
    ProgramWindows(ProgramState& state, Messages& messages, Sound& sound, Storage& storage,
                   QString executableFolder, std::function<void(int)> quit,
                   ContentListingAhead* contentAhead = nullptr);
    ~ProgramWindows() override;

    // The start-up, in the game's order, and then the main window shown.
    // False when the game cannot go on (a damaged skin or piece-set archive,
    // no package file): the message has been shown and nothing more shows.
    bool start();
    // What happens after the message loop has ended: the settings are saved,
    // and a failure to save them is told, not lost.
    void shutdown();

    // The close button and the menu's close entry: writes what is not
    // written yet and ends the message loop.
    void quitGame();
    void openHelp();
    void openHomePage();

    // The game menu under the main window's menu strip: page 1 the game
    // entries, page 2 the help entries.
    void showMenu(int page);
    void hideMenu();
    // Carries out an entry of the game menu.
    void carryOutMenuEntry(MenuEntry entry);
    // F10: the game menu on its first page, its first entry highlighted.
    void openMenuFromKeyboard();
    // A key that the main window or a piece window did not use itself: the
    // menu's keys while the menu shows, else F10, F1 and the keys of play.
    // Accepts the key when it is one of them. Nothing reacts while a modal
    // window is open.
    void pressKey(QKeyEvent* event);
    // Puts the captions of the language in force on the menu and the main
    // window; an unknown language code leaves them as they are.
    void applyLanguage();
    // Switches the language: the code, the captions and the skin's pictures
    // that carry words.
    void setLanguage(const QString& languageCode);

    MainWindow& mainWindow() { return *m_mainWindow; }
    // The game menu and the dialogs are made when they are first asked for:
    // the start of the game does not wait for windows it does not show.
    MenuWindow& menu();
    NewPlayerWindow& newPlayerWindow();
    ContinueWindow& continueWindow();
    StatisticsWindow& statisticsWindow();
    AboutWindow& aboutWindow();
    CongratulationsWindow& congratulationsWindow();
    SettingsWindow& settingsWindow();
    RecordsWindow& recordsWindow();
    PieceWindow& pieceWindow(int n);
    BoardPlay& board() { return *m_board; }
    GameController& controller() { return *m_controller; }
    AppearanceLoader& appearanceLoader() { return *m_appearanceLoader; }
    Appearance& appearance() { return *m_appearance; }
    ProgramState& state() { return m_state; }
    const BoardWindows& boardWindows() const { return *m_boardWindows; }

private:
    bool menuShown() const;
    void wireMainWindow();
    void placeMainWindow();
    bool loadAppearanceAtStart(ContentListing& content);
    void resetPlayValues();
    void showSkin();

    // Runs a dialog modally with the game hidden behind it. A dialog that
    // started another game leaves that one on screen; any other brings the
    // interrupted game back.
    void runDialog(const std::function<int()>& open);
    void openNewPlayer();
    void openContinue();
    QStringList playerNames() const;
    void openStatistics(const QString& package);
    void openSettings();
    // F3: the records of whoever plays, on the package in play, with the
    // game hidden behind them.
    void openRecords();
    // F3 in the main window or a piece window.
    void requestRecords();
    // The records window over whatever shows, on `package`.
    int showRecords(const QString& package);

    // GameEvents
    void packageFinished(const FinishedPackage& result) override;
    void boardRecorded(const SolveNote& note) override;

    ProgramState& m_state;
    Messages& m_messages;
    Sound& m_sound;
    Storage& m_storage;
    QString m_executableFolder;
    std::function<void(int)> m_quit;
    std::unique_ptr<Appearance> m_appearance;
    ContentListingAhead* m_contentAhead;
    std::unique_ptr<AppearanceLoader> m_appearanceLoader;
    std::unique_ptr<MainWindow> m_mainWindow;
    std::unique_ptr<BoardWindows> m_boardWindows;
    std::unique_ptr<BoardPlay> m_board;
    std::unique_ptr<GameController> m_controller;
    std::unique_ptr<DialogContext> m_dialogContext;
    // The menu and the dialogs made so far (owned by the main window).
    MenuWindow* m_menu = nullptr;
    NewPlayerWindow* m_newPlayer = nullptr;
    ContinueWindow* m_continue = nullptr;
    StatisticsWindow* m_statistics = nullptr;
    AboutWindow* m_about = nullptr;
    CongratulationsWindow* m_congratulations = nullptr;
    SettingsWindow* m_settings = nullptr;
    RecordsWindow* m_records = nullptr;
};

}  // namespace tavora
