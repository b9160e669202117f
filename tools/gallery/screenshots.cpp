// Screenshots for the README: the game as it shows on screen, rendered
// offscreen from a program folder (the build tree, or an installed
// share/tavora) in English with the built-in skin and piece set.
//
//   tavora-screenshots OUTPUT-FOLDER [PROGRAM-FOLDER]
//
// Writes main-window.png (a board in play, a few pieces on the grid),
// new-player.png and settings.png (each over the main window), keyboard.png
// (a piece picked from the keyboard, outlined, stepped towards its place)
// and wzory.png (the board in the "Kontrast" skin with the "Wzory" pieces),
// and in the built-in skin and in "Ivory" the line of a solved board
// (solved-black.png, solved-ivory.png: the top of the main window) and the
// records window (records-black.png, records-ivory.png).
// The settings shot keeps to the built-in and the first shipped skin and
// piece set, so that it stays as it is when more are shipped. The user's own
// settings are neither read nor touched.
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "data/package_file.h"
#include "look/appearance_loader.h"
#include "model/board_play.h"
#include "model/dialog_rules.h"
#include "model/messages.h"
#include "model/piece_rules.h"
#include "model/sound.h"
#include "model/storage.h"
#include "model/texts.h"
#include "tools/gallery/window_shot.h"
#include "ui/menu_window.h"
#include "ui/new_player_window.h"
#include "ui/records_window.h"
#include "ui/settings_window.h"
#include "widgets/list_panel.h"
#include "widgets/skin_strip.h"

namespace tavora {
namespace {

// Reads the packages of the program folder; writes nothing.
class ReadOnlyStorage : public Storage {
public:
    bool readPackage(const QString& filePath, Package& into) override {
        return tavora::readPackage(filePath, into);
    }
    WriteOutcome writePlayers() override { return {}; }
    WriteOutcome writeStatistics() override { return {}; }
};

// A message means the program folder is not what the pictures need.
class PrintedMessages : public Messages {
public:
    WarningResult showWarning(const QString& text, WarningButtons, WarningIcon) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(QString(text).replace('\r', ' ')));
        ++count;
        return WarningResult::Close;
    }
    int count = 0;
};

// The board shown: the fifth of "Mistrzowskie" (nine pieces), or the first
// board of the first package when that is not there.
constexpr auto kShownPackage = "Mistrzowskie";
constexpr int kShownBoard = 4;
// Pieces laid on their places on the grid; the others wait beside it.
constexpr int kPlacedPieces[] = {1, 3, 4, 7};
// The top of the main window: the board caption and the line beside it.
constexpr QRect kSolvedShot(0, 0, 900, 250);

class Screenshots {
public:
    Screenshots(ProgramWindows& program, QString folder)
        : m_program(program), m_folder(std::move(folder)) {}

    void save(const QImage& picture, const char* name) {
        const QString path = m_folder + QLatin1Char('/') + QLatin1String(name);
        // Opaque and packed as tightly as the writer can: the pictures are
        // kept in the repository.
        if (!picture.convertToFormat(QImage::Format_RGB888).save(path, "PNG", 0)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            m_failed = true;
        }
    }

    // Runs `steps` once `open` has shown its modal window, then closes it.
    void whileOpen(QDialog& window, const std::function<void()>& open,
                   std::function<void()> steps) {
        QTimer::singleShot(50, &window, [&window, steps = std::move(steps)] {
            steps();
            window.QDialog::done(QDialog::Rejected);
        });
        open();
    }

    // A player game at the shown board, a few pieces dragged onto the grid.
    bool playBoard() {
        ProgramState& state = m_program.state();
        if (state.packages.empty()) {
            return false;
        }
        size_t chosen = 0;
        for (size_t i = 0; i < state.packages.size(); ++i) {
            if (state.packages[i].name == QLatin1String(kShownPackage)) {
                chosen = i;
            }
        }
        const QString path = state.packages[chosen].filePath;
        Package package;
        if (!readPackage(path, package) || package.boards.empty()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return false;
        }
        const int board = std::min<int>(kShownBoard, static_cast<int>(package.boards.size()) - 1);
        state.players.push_back({QStringLiteral("Ann"), package.name, board, 0, {}});
        enterPlayerGame(state.game, path, std::move(package), 0, board, 754);
        m_program.board().startBoard(board);
        QCoreApplication::processEvents();

        // Dragged as the player would: pressed, moved and dropped.
        const QPoint main = m_program.mainWindow().place().place();
        for (const int n : kPlacedPieces) {
            const PieceRecord& piece = state.game.piece(n);
            if (!piece.used) {
                continue;
            }
            const QPoint from = m_program.pieceWindow(n).place().place();
            const QPoint to = cellPosition({piece.targetColumn, piece.targetRow}, main);
            const QPoint grip = pieceRegionRects(piece).front().center();
            m_program.board().piecePress(n, from + grip, false);
            m_program.board().pieceDrag(n, to + grip);
            m_program.board().pieceDrop(n);
        }
        m_program.board().clockTick();
        QCoreApplication::processEvents();
        return true;
    }

    // Ann's solves of the boards before the one in play: a few of each,
    // some faster, some slower.
    void fillHistory() {
        ProgramState& state = m_program.state();
        const Package& package = state.game.packageInPlay;
        const int seconds[][3] = {{95, 71, 64}, {140, 152, 0}, {88, 0, 0}, {210, 163, 171}};
        QDateTime when(QDate(2026, 12, 1), QTime(18, 0));
        for (int board = 0; board < 4 && board < static_cast<int>(package.boards.size()); ++board) {
            for (const int time : seconds[board]) {
                if (time > 0) {
                    when = when.addSecs(600);
                    state.history.push_back({QStringLiteral("Ann"), package.name, board,
                                             package.boards[static_cast<size_t>(board)].name, time,
                                             when, false});
                }
            }
        }
    }

    // The records window opened with F3, over the main window, and the line
    // a solved board shows, in the skin in use.
    void recordsAndSolveNote(const char* skin) {
        RecordsWindow& records = m_program.recordsWindow();
        whileOpen(
            records,
            [this] {
                QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
                QApplication::sendEvent(&m_program.mainWindow(), &f3);
            },
            [&] {
                save(shots::mainWithWindow(m_program, records),
                     qPrintable(QStringLiteral("records-%1.png").arg(QLatin1String(skin))));
            });
        QCoreApplication::processEvents();
        m_program.mainWindow().showSolveNote(
            solveNoteText({SolveVerdict::NewBest, 42, 64}, QStringLiteral("ang")));
        QCoreApplication::processEvents();
        save(shots::mainWithPieces(m_program).copy(kSolvedShot),
             qPrintable(QStringLiteral("solved-%1.png").arg(QLatin1String(skin))));
    }

    // Picks the first piece still off the grid with its number key and steps
    // it two cells towards its place, as the keys would.
    void pickWithKeys() {
        ProgramState& state = m_program.state();
        BoardPlay& board = m_program.board();
        for (int n = 1; n <= kPieceCount; ++n) {
            const PieceRecord& piece = state.game.piece(n);
            if (!piece.used || piece.placed) {
                continue;
            }
            board.pickPiece(n);
            const QPoint target = cellPosition({piece.targetColumn, piece.targetRow},
                                               m_program.mainWindow().place().place());
            for (int step = 0; step < 2; ++step) {
                const QPoint at = m_program.pieceWindow(n).place().place();
                board.movePickedPiece(target.x() > at.x() ? 1 : -1, 0);
            }
            break;
        }
        QCoreApplication::processEvents();
    }

    // Puts the shipped skin and piece set of these names in use.
    bool useAppearance(const QString& skin, const QString& pieceSet) {
        const AppearanceState& look = m_program.state().appearance;
        int skinRow = -1;
        int setRow = -1;
        for (size_t i = 0; i < look.skinList.size(); ++i) {
            skinRow = look.skinList[i].name == skin ? static_cast<int>(i) : skinRow;
        }
        for (size_t i = 0; i < look.pieceSetList.size(); ++i) {
            setRow = look.pieceSetList[i].name == pieceSet ? static_cast<int>(i) : setRow;
        }
        if (skinRow < 0 || setRow < 0) {
            std::fprintf(stderr, "no skin %s or piece set %s\n", qPrintable(skin),
                         qPrintable(pieceSet));
            return false;
        }
        m_program.appearanceLoader().applyChoice(skinRow, setRow);
        QCoreApplication::processEvents();
        return true;
    }

    bool failed() const { return m_failed; }

private:
    ProgramWindows& m_program;
    QString m_folder;
    bool m_failed = false;
};

}  // namespace
}  // namespace tavora

int main(int argc, char* argv[]) {
    using namespace tavora;
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: tavora-screenshots OUTPUT-FOLDER [PROGRAM-FOLDER]\n");
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    }
    // A data folder of its own: the user's settings would change the
    // pictures, and the program writes its defaults there.
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    QApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString programFolder =
        argc == 3 ? QString::fromLocal8Bit(argv[2]) : QCoreApplication::applicationDirPath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }

    ProgramState state;
    PrintedMessages messages;
    SilentSound sound;
    ReadOnlyStorage storage;
    ProgramWindows program(state, messages, sound, storage, programFolder, [](int) {});
    const bool started = program.start();
    QCoreApplication::processEvents();
    if (!started || messages.count > 0) {
        std::fprintf(stderr, "%s is no program folder the game can start from\n",
                     qPrintable(programFolder));
        return 1;
    }
    program.setLanguage(QStringLiteral("ang"));
    QCoreApplication::processEvents();

    Screenshots shots(program, folder);
    NewPlayerWindow& newPlayer = program.newPlayerWindow();
    shots.whileOpen(
        newPlayer, [&] { program.carryOutMenuEntry(MenuEntry::NewPlayer); },
        [&] {
            newPlayer.nameField()->setText(QStringLiteral("Ann"));
            newPlayer.packageList().select(std::min<int>(1, newPlayer.packageList().count() - 1));
            shots.save(shots::mainWithWindow(program, newPlayer), "new-player.png");
        });

    // The first skin and piece set from files chosen, as a player would.
    SettingsWindow& settings = program.settingsWindow();
    AppearanceState firstTwo = state.appearance;
    firstTwo.skinList.resize(std::min<size_t>(2, firstTwo.skinList.size()));
    firstTwo.pieceSetList.resize(std::min<size_t>(2, firstTwo.pieceSetList.size()));
    settings.setLists(firstTwo);
    shots.whileOpen(
        settings, [&] { program.carryOutMenuEntry(MenuEntry::Settings); },
        [&] {
            settings.skinStrip().choose(1);
            settings.pieceSetList().select(1);
            shots.save(shots::mainWithWindow(program, settings), "settings.png");
        });
    settings.setLists(state.appearance);

    if (!shots.playBoard()) {
        return 1;
    }
    shots.save(shots::mainWithPieces(program), "main-window.png");

    shots.fillHistory();
    shots.recordsAndSolveNote("black");
    const int builtinSkin = state.appearance.skinIndex;
    const int pieceSet = state.appearance.pieceSetIndex;
    for (size_t row = 0; row < state.appearance.skinList.size(); ++row) {
        if (state.appearance.skinList[row].name == QLatin1String("Ivory")) {
            program.appearanceLoader().applyChoice(static_cast<int>(row), pieceSet);
            QCoreApplication::processEvents();
            shots.recordsAndSolveNote("ivory");
        }
    }
    program.appearanceLoader().applyChoice(builtinSkin, pieceSet);
    program.mainWindow().solveNoteLine()->hide();
    QCoreApplication::processEvents();

    shots.pickWithKeys();
    shots.save(shots::mainWithPieces(program), "keyboard.png");
    if (!shots.useAppearance(QStringLiteral("Kontrast"), QStringLiteral("Wzory"))) {
        return 1;
    }
    shots.save(shots::mainWithPieces(program), "wzory.png");
    return shots.failed() ? 1 : 0;
}
