// A test program for the end-to-end tests of play: the game's own windows,
// with a two-board package put into play for a player, and the course of the
// game reported on standard output for the driving script:
//   piece N target C R grip X Y   (for each piece of a newly started board)
//   state BOARD MODE INPUT        (whenever one of them changes)
//   message TEXT                  (what the warning dialog would show)
#include <QApplication>
#include <QTextStream>
#include <QTimer>

#include "game/program.h"
#include "model/board_rules.h"
#include "model/messages.h"
#include "model/piece_rules.h"
#include "model/sound.h"
#include "platform/platform_setup.h"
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

tavora::BoardRecord board(const QString& name, const std::array<const char*, 10>& rows) {
    tavora::BoardRecord record;
    record.name = name;
    for (int r = 1; r <= 10; ++r) {
        const auto values = tavora::decodeRowText(QString::fromLatin1(rows[r - 1]));
        for (int c = 1; c <= 10; ++c) {
            record.cells.at(c, r) = values[static_cast<size_t>(c - 1)];
        }
    }
    return record;
}

void reportPieces(const tavora::GameState& game) {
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
    tavora::Program program(state, messages, sound, storage, QStringLiteral(TAVORA_BINARY_DIR));
    program.start();

    tavora::Package package;
    package.name = QStringLiteral("Próba");
    package.boards.push_back(
        board(QStringLiteral("Pierwsza"),
              {"..........", "..aab.....", "..abb.....", "..ccc.....", "..........", "..........",
               "..........", "..........", "..........", ".........."}));
    package.boards.push_back(
        board(QStringLiteral("Druga"),
              {"..........", "..........", "....dd....", "....de....", "....ee....", "..........",
               "..........", "..........", "..........", ".........."}));
    state.game.packageInPlay = package;
    state.players.push_back({QStringLiteral("Tester"), package.name, 0, 0, {}});
    state.game.currentPlayerIndex = 0;
    state.game.currentBoardIndex = 0;
    state.game.elapsedSeconds = 0;
    state.game.gameMode = tavora::kPlayerGame;
    program.play().startBoard(0);

    int lastBoard = -1;
    int lastMode = -1;
    bool lastInput = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const tavora::GameState& game = state.game;
        if (game.currentBoardIndex != lastBoard || game.gameMode != lastMode ||
            game.inputEnabled != lastInput) {
            lastBoard = game.currentBoardIndex;
            lastMode = game.gameMode;
            lastInput = game.inputEnabled;
            if (game.gameMode != tavora::kNoGame && game.inputEnabled) {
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
