// The data tool's reader of boards written as text (pack-package), on any
// bytes read as UTF-8 as the tool reads them: no crash, every problem on a
// line of the text, and a text without problems gives boards the game
// accepts, that write back as text and read again the same, and that pack
// into a package the game reads with the same cells.
#include <QString>
#include <QStringList>

#include "data/board_text.h"
#include "data/package_file.h"
#include "data/text_codec.h"
#include "model/board_rules.h"
#include "tests/fuzz/file_input.h"
#include "tests/fuzz/fuzz_check.h"

using namespace tavora;
using namespace tavora::fuzz;

namespace {

// The text form of boards in the stored form ('k' outside the board).
QString boardsAsText(const std::vector<StoredBoard>& boards) {
    QString text;
    for (const StoredBoard& board : boards) {
        text += QStringLiteral("= ") + board.name + u'\n';
        for (const QString& row : board.rows) {
            text += QString(row).replace(u'k', u'.') + u'\n';
        }
        text += u'\n';
    }
    return text;
}

void checkPacked(const std::vector<StoredBoard>& boards) {
    StoredPackage stored;
    stored.name = QStringLiteral("Fuzz");
    stored.boards = boards;
    for (const StoredBoard& board : boards) {
        if (!isWindows1250Encodable(board.name)) {
            return;  // the tool refuses such a name before it writes
        }
    }
    const QString path = fuzzPath("packed.dat");
    FUZZ_CHECK(writePackage(path, stored));
    Package package;
    FUZZ_CHECK(readPackage(path, package));
    FUZZ_CHECK(package.boards.size() == boards.size());
    for (size_t i = 0; i < boards.size(); ++i) {
        FUZZ_CHECK(package.boards[i].name == boards[i].name);
        FUZZ_CHECK(storedBoard(package.boards[i]).rows == boards[i].rows);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const BoardText parsed = parseBoardText(text);
    const qsizetype lines = text.count(u'\n') + 1;
    for (const BoardTextProblem& problem : parsed.problems) {
        FUZZ_CHECK(problem.line >= 0 && problem.line <= lines);
        FUZZ_CHECK(!problem.message.isEmpty());
    }
    FUZZ_CHECK(!parsed.boards.empty() || !parsed.ok());
    if (!parsed.ok()) {
        return 0;
    }
    for (const StoredBoard& board : parsed.boards) {
        for (const QString& row : board.rows) {
            FUZZ_CHECK(row.size() == 10);
            for (QChar c : row) {
                FUZZ_CHECK(c >= u'a' && c <= u'k');
            }
        }
        // The tool's checks of a stored board agree with the text's.
        FUZZ_CHECK(storedBoardProblems(board).isEmpty());
    }
    const BoardText again = parseBoardText(boardsAsText(parsed.boards));
    FUZZ_CHECK(again.ok() && again.boards.size() == parsed.boards.size());
    for (size_t i = 0; i < again.boards.size(); ++i) {
        FUZZ_CHECK(again.boards[i].name == parsed.boards[i].name);
        FUZZ_CHECK(again.boards[i].rows == parsed.boards[i].rows);
    }
    checkPacked(parsed.boards);
    return 0;
}
