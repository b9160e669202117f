// A test program for the end-to-end tests of play: the game's own windows,
// with a two-board package put into play for a player, and the course of the
// game reported on standard output for the driving script:
//   scale S                       (the scale of the built-in pictures in use)
//   piece N target C R grip X Y   (for each piece of a newly started board)
//   state BOARD MODE INPUT        (whenever one of them changes)
//   message TEXT                  (what the warning dialog would show)
#include <QApplication>
#include <QTextStream>
#include <QTimer>

#include "game/program_windows.h"
#include "look/appearance.h"
#include "model/board_rules.h"
#include "model/messages.h"
#include "model/piece_rules.h"
#include "model/sound.h"
#include "platform/platform_setup.h"
#include "tests/support/boards.h"
#include "tests/support/memory_storage.h"

namespace {

QTextStream out(stdout);

class PrintedMessages : public tavora::Messages {
public:
    tavora::WarningResult showWarning(const QString& text, tavora::WarningButtons,
                                      tavora::WarningIcon) override {
        out << "message " << QString(text).replace(u'\r', u' ') << Qt::endl;
        return tavora::WarningResult::Close;
    }
};

void reportPieces(const tavora::PlayState& game) {
    for (int n = 1; n <= tavora::kPieceCount; ++n) {
        const tavora::PieceRecord& piece = game.piece(n);
        if (!piece.used) {
            continue;
        }
        const QRect grip = tavora::pieceRegionRects(piece).front();
        out << "piece " << n << " target " << piece.targetColumn << ' ' << piece.targetRow
            << " grip " << grip.center().x() << ' ' << grip.center().y() << Qt::endl;
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    tavora::choosePlatformBeforeApplication();
    QApplication application(argc, argv);
    tavora::ProgramState state;
    PrintedMessages messages;
    tavora::SilentSound sound;
    tavora::MemoryStorage storage;
    // The build tree holds the packages the program lists at start.
    tavora::ProgramWindows program(state, messages, sound, storage,
                                   QStringLiteral(TAVORA_BINARY_DIR),
                                   [](int status) { QCoreApplication::exit(status); });
    if (!program.start()) {
        return 1;
    }
    out << "scale " << program.appearance().scale() << Qt::endl;

    tavora::Package package;
    package.name = QStringLiteral("Próba");
    package.boards.push_back(
        tavora::boardOf(QStringLiteral("Pierwsza"),
                        {"..........", "..aab.....", "..abb.....", "..ccc.....", "..........",
                         "..........", "..........", "..........", "..........", ".........."}));
    package.boards.push_back(
        tavora::boardOf(QStringLiteral("Druga"),
                        {"..........", "..........", "....dd....", "....de....", "....ee....",
                         "..........", "..........", "..........", "..........", ".........."}));
    state.game.packageInPlay = package;
    state.players.push_back({QStringLiteral("Tester"), package.name, 0, 0, {}});
    state.game.currentPlayerIndex = 0;
    state.game.currentBoardIndex = 0;
    state.game.elapsedSeconds = 0;
    state.game.gameMode = tavora::GameMode::PlayerGame;
    program.board().startBoard(0);

    int lastBoard = -1;
    int lastMode = -1;  // the game mode as its stored number
    bool lastInput = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const tavora::PlayState& game = state.game;
        const int mode = static_cast<int>(game.gameMode);
        if (game.currentBoardIndex != lastBoard || mode != lastMode ||
            game.inputEnabled != lastInput) {
            lastBoard = game.currentBoardIndex;
            lastMode = mode;
            lastInput = game.inputEnabled;
            if (game.gameMode != tavora::GameMode::None && game.inputEnabled) {
                reportPieces(game);
            }
            out << "state " << lastBoard << ' ' << lastMode << ' ' << (lastInput ? 1 : 0)
                << Qt::endl;
        }
    });
    // A CPU measurement asks for a slow watch, so the watching costs nothing.
    const QStringList args = QCoreApplication::arguments();
    const qsizetype slow = args.indexOf(QStringLiteral("--watch-ms"));
    watch.start(slow > 0 && slow + 1 < args.size() ? args[slow + 1].toInt() : 50);
    return QApplication::exec();
}
