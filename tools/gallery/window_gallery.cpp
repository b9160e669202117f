// Window gallery: renders the game menu and every dialog window offscreen,
// in Polish and in English, each over the main window at the place it opens,
// and writes them as PNG pictures. For checking layouts against new artwork.
//
//   tavora-window-gallery OUTPUT-FOLDER
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cstdio>

#include "game/main_window.h"
#include "game/program_windows.h"
#include "model/messages.h"
#include "model/program_state.h"
#include "model/sound.h"
#include "model/storage.h"
#include "model/texts.h"
#include "platform/window_place.h"
#include "tools/gallery/window_shot.h"
#include "ui/about_window.h"
#include "ui/congratulations_window.h"
#include "ui/continue_window.h"
#include "ui/menu_window.h"
#include "ui/new_player_window.h"
#include "ui/records_window.h"
#include "ui/settings_window.h"
#include "ui/statistics_window.h"
#include "widgets/list_panel.h"
#include "widgets/skin_label.h"
#include "widgets/skin_strip.h"

namespace tavora {
namespace {

// Sample boards are not needed: the dialogs only list and count.
class SampleStorage : public Storage {
public:
    // Every path gives the same package: cleared first, so nothing from an earlier read remains,
    // then named "Zestaw pierwszy" with twelve empty boards, and reported as read. That name is
    // the one fillSamples gives the first package and main makes the current one.
    bool readPackage(const QString&, Package& into) override {
        into = Package{};
        into.name = QStringLiteral("Zestaw pierwszy");
        into.boards.resize(12);
        return true;
    }
    // Writes report a default outcome and touch no file, so the gallery leaves no players or
    // statistics behind.
    WriteOutcome writePlayers() override { return {}; }
    WriteOutcome writeStatistics() override { return {}; }
};

// Every warning is closed without being shown, so no message box waits for a click during the
// offscreen run.
class NoMessages : public Messages {
public:
    WarningResult showWarning(const QString&, WarningButtons, WarningIcon) override {
        return WarningResult::Close;
    }
};

// Appends sample rows to the state so the dialogs have lists long enough to scroll: 30 packages,
// 20 players, 9 statistics rows and 18 solves. Names carry Polish letters and dashes so fonts and
// column widths show in the pictures.
void fillSamples(ProgramState& state) {
    for (int i = 1; i <= 30; ++i) {
        // Package 1 is "Zestaw pierwszy", the name that players, statistics and history all refer
        // to. Packages 2 to 30 get "Zestaw N — Łódź". Each one claims 12 boards, as SampleStorage
        // reads them.
        state.packages.push_back(
            {QStringLiteral("p%1.dat").arg(i),
             i == 1 ? QStringLiteral("Zestaw pierwszy") : QStringLiteral("Zestaw %1 — Łódź").arg(i),
             QStringLiteral("Autor"), 12});
    }
    for (int i = 1; i <= 20; ++i) {
        // Each player stands at board 3 of the first package, with time 100 + i, so 101 to 120.
        state.players.push_back({QStringLiteral("Gracz %1 Żółć").arg(i),
                                 QStringLiteral("Zestaw pierwszy"),
                                 3,
                                 100 + i,
                                 {}});
    }
    // The times range from 7 seconds to 12345 seconds (past three hours) and repeat 95, so short,
    // long and equal times all appear.
    const int times[] = {95, 1200, 95, 33, 4096, 12345, 7, 610};
    for (int i = 0; i < 8; ++i) {
        // Rows with i % 3 == 2 (i = 2 and 5) spell the package name in other case, so the
        // statistics window gets names that differ only in case.
        state.statistics.push_back(
            {i % 3 == 2 ? QStringLiteral("zestaw PIERWSZY") : QStringLiteral("Zestaw pierwszy"),
             QStringLiteral("Gracz %1").arg(i + 1),
             times[i],
             {}});
    }
    // One row for another package and another player, so the list is not all one package.
    state.statistics.push_back({QStringLiteral("Inny"), QStringLiteral("Ewa"), 50, {}});
    // Solves of twelve boards, the first player's: some twice, a long name,
    // a time past an hour.
    const QDateTime noon(QDate(2026, 12, 1), QTime(12, 0));
    // Odd boards get two solves and even boards one: 6 + 12 = 18 records. Times are 40 + board*23
    // - again*11, so board 5 gives 155 then 144. Board 7 gets 3725 s, which is 1 h 2 min 5 s.
    // Timestamps are 10 minutes apart in slot order 2*board + again, so board 5's second solve
    // falls 6600 s after noon.
    for (int board = 0; board < 12; ++board) {
        for (int again = 0; again < 1 + board % 2; ++again) {
            state.history.push_back(
                {state.players[0].name, QStringLiteral("Zestaw pierwszy"), board,
                 board == 3 ? QStringLiteral("Plansza o nazwie, która nie mieści się w tabeli")
                            : QStringLiteral("Plansza %1").arg(board + 1),
                 board == 7 ? 3725 : 40 + board * 23 - again * 11,
                 noon.addSecs(600 * (2 * board + again)), false});
        }
    }
}

// Drives each modal dialog from inside its own loop and writes the main window with that dialog
// over it.
class Gallery {
public:
    Gallery(ProgramWindows& program, QString folder)
        : m_program(program), m_folder(std::move(folder)) {}

    // The main window with `window` drawn over it where it opens.
    void save(QWidget& window, const QString& name) {
        const QImage canvas = shots::mainWithWindow(m_program, window);
        const QString path = m_folder + QLatin1Char('/') + name + QStringLiteral(".png");
        // A failed write is noted and the run goes on, so the other pictures are still written;
        // main turns the note into exit code 1.
        if (!canvas.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            m_failed = true;
        }
    }

    // Runs `steps` once the dialog that `open` shows modally is up.
    template <class Window>
    void whileOpen(Window& window, std::function<void()> open, std::function<void()> steps) {
        // The timer must be queued before open(), because open() blocks in the dialog's modal loop
        // until done() is called. The 50 ms delay lets the dialog show and lay out before steps()
        // grabs it. The qualified QDialog::done call is non-virtual and skips any override in
        // Window. Tying the timer to the window drops it if the window goes away.
        QTimer::singleShot(50, &window, [&window, steps = std::move(steps)] {
            steps();
            window.QDialog::done(QDialog::Accepted);
        });
        open();
    }

    bool failed() const { return m_failed; }

private:
    ProgramWindows& m_program;
    QString m_folder;
    bool m_failed = false;
};

// Package names in state order, as NewPlayerWindow::run takes them.
QStringList packageNames(const ProgramState& state) {
    QStringList names;
    for (const PackageInfo& package : state.packages) {
        names << package.name;
    }
    return names;
}

// Player names in state order, for ContinueWindow::run.
QStringList playerNames(const ProgramState& state) {
    QStringList names;
    for (const PlayerRecord& player : state.players) {
        names << player.name;
    }
    return names;
}

}  // namespace
}  // namespace tavora

int main(int argc, char* argv[]) {
    using namespace tavora;
    // Exactly one argument: the output folder.
    if (argc != 2) {
        std::fprintf(stderr, "usage: tavora-window-gallery OUTPUT-FOLDER\n");
        return 2;
    }
    // A platform chosen by the user is kept; otherwise the run is offscreen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    }
    QApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }

    ProgramState state;
    NoMessages messages;
    SilentSound sound;
    SampleStorage storage;
    ProgramWindows program(state, messages, sound, storage, QCoreApplication::applicationDirPath(),
                           [](int) {});
    // The return value of start() is not checked. The samples are appended after start(), to
    // whatever it has put in the state.
    program.start();
    QCoreApplication::processEvents();
    fillSamples(state);
    // The first player and package become current, so the records and congratulations windows have
    // someone to show. packageInPlay gets the same 12 boards that SampleStorage reports.
    state.game.currentPlayerIndex = 0;
    state.game.currentPackageName = QStringLiteral("Zestaw pierwszy");
    state.game.packageInPlay.boards.resize(12);
    state.players[0].time = 95;

    Gallery gallery(program, folder);
    // Each language writes the same set of pictures, with the suffix "-pl" or "-ang".
    for (const char* language : {"pl", "ang"}) {
        const QString suffix = QLatin1Char('-') + QString::fromLatin1(language);
        program.setLanguage(QString::fromLatin1(language));

        MenuWindow& menu = program.menu();
        program.showMenu(1);
        // A pointer move at (3, 3) is sent to the Statistics entry, so the game menu is drawn with
        // the pointer over that entry.
        QMouseEvent hover(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(menu.entry(MenuEntry::Statistics), &hover);
        gallery.save(menu, QStringLiteral("menu-game") + suffix);
        program.showMenu(2);
        gallery.save(menu, QStringLiteral("menu-help") + suffix);
        // The menu is hidden so it does not stay over the dialog pictures that follow.
        program.hideMenu();

        NewPlayerWindow& newPlayer = program.newPlayerWindow();
        gallery.whileOpen(
            newPlayer, [&] { newPlayer.run(packageNames(state)); },
            [&] {
                // A name with Polish letters and package row 2 (the third package) are filled in
                // before the grab.
                newPlayer.nameField()->setText(QStringLiteral("Zażółć gęślą jaźń"));
                newPlayer.packageList().select(2);
                gallery.save(newPlayer, QStringLiteral("new-player") + suffix);
            });
        ContinueWindow& continuing = program.continueWindow();
        gallery.whileOpen(
            continuing, [&] { continuing.run(playerNames(state)); },
            [&] {
                continuing.playerList().select(1);
                gallery.save(continuing, QStringLiteral("continue") + suffix);
            });
        StatisticsWindow& statistics = program.statisticsWindow();
        gallery.whileOpen(
            statistics, [&] { statistics.run(state.statistics); },
            [&] { gallery.save(statistics, QStringLiteral("statistics") + suffix); });
        RecordsWindow& records = program.recordsWindow();
        gallery.whileOpen(
            records,
            [&] {
                // The records of the first player in the first package, in the current language.
                records.run(state.history, {state.players[0].name, false},
                            QStringLiteral("Zestaw pierwszy"), {}, state.settings.languageCode);
            },
            [&] { gallery.save(records, QStringLiteral("records") + suffix); });
        AboutWindow& about = program.aboutWindow();
        gallery.whileOpen(
            about, [&] { about.run(); },
            [&] { gallery.save(about, QStringLiteral("about") + suffix); });
        SettingsWindow& settings = program.settingsWindow();
        gallery.whileOpen(
            settings,
            [&] { settings.run(state.appearance.skinIndex, state.appearance.pieceSetIndex); },
            [&] {
                // The last skin in the strip is chosen, so the picture differs from the skin in
                // use.
                settings.skinStrip().choose(settings.skinStrip().count() - 1);
                gallery.save(settings, QStringLiteral("settings") + suffix);
            });
        CongratulationsWindow& congratulations = program.congratulationsWindow();
        gallery.whileOpen(
            congratulations,
            [&] {
                // The text for finishing all 12 boards of the first player's package in 95
                // seconds.
                congratulations.run(congratulationsText(state.settings.languageCode,
                                                        state.players[0].name,
                                                        state.players[0].packageName, 12, 95));
            },
            [&] { gallery.save(congratulations, QStringLiteral("congratulations") + suffix); });
    }
    // Exit 1 if any picture could not be written.
    return gallery.failed() ? 1 : 0;
}
