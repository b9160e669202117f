// The history file ("Historia.dat") as the game reads it at start, from any
// bytes: no crash, no hang, no room made for the entries the file's count
// claims. What the game reads writes back and reads again whole and the
// same, and reading everything, as the data tool does, finds the same
// damage and keeps every entry the game keeps.
#include <QDate>

#include "data/history_file.h"
#include "tests/fuzz/file_input.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/plain_values.h"

using namespace tavora;
using namespace tavora::fuzz;

namespace {

void readFile(const QString& path, qsizetype size) {
    HistoryList history;
    const RecordFileRead result = readHistory(path, history);
    FUZZ_CHECK(result.state != RecordFileState::Missing);
    FUZZ_CHECK(result.damaged() == !result.problem.isEmpty());
    HistoryList everything;
    FUZZ_CHECK(readHistory(path, everything, RecordFileReading::Everything).damaged() ==
               result.damaged());
    FUZZ_CHECK(everything.size() >= history.size());
    FUZZ_CHECK(result.damaged() || everything == history);
    // Every entry read stands for an element of its own in the file.
    FUZZ_CHECK(static_cast<qsizetype>(everything.size()) <= size / 8);
    for (const HistoryRecord& record : history) {
        FUZZ_CHECK(record.boardIndex >= 0 && record.seconds >= 0 && record.solved.isValid());
    }

    const QString again = fuzzPath("again.dat");
    FUZZ_CHECK(writeHistory(again, history, QDate(2024, 5, 6)));
    FUZZ_CHECK(fileBytes(again) == historyBytes(history, QDate(2024, 5, 6)));
    HistoryList back;
    FUZZ_CHECK(readHistory(again, back).state == RecordFileState::Whole);
    FUZZ_CHECK(back == history);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    readAsGivenAndEnciphered(data, size, readFile);
    return 0;
}
