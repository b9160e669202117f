// The configuration file ("Tavora.ini") reader on any file: it answers, and
// whatever it read writes back and reads again the same, every value also
// through a scrambled line of its own.
#include <random>

#include "data/configuration.h"
#include "data/text_codec.h"
#include "tests/fuzz/file_input.h"
#include "tests/fuzz/fuzz_check.h"

using namespace tavora;
using namespace tavora::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzzInputFile(data, size);
    Settings settings;
    if (!readSettings(path, settings)) {
        // A refused file leaves the settings as they were.
        FUZZ_CHECK(settings == Settings{});
        return 0;
    }
    // A value read without a prefix may be longer than the 500 characters
    // read back after one; those are cut, by design.
    for (const QString* value :
         {&settings.languageCode, &settings.skinName, &settings.pieceSetName}) {
        FUZZ_CHECK(isWindows1250Encodable(*value));
        if (value->size() > 500) {
            return 0;
        }
    }
    std::mt19937 random(static_cast<std::mt19937::result_type>(size));
    for (const QString* value :
         {&settings.languageCode, &settings.skinName, &settings.pieceSetName}) {
        const QByteArray line = scrambleValue(*value, random);
        FUZZ_CHECK(!line.contains('\r') && !line.contains('\n'));
        FUZZ_CHECK(unscrambleValue(line) == *value);
    }
    // Values hold no CR or LF by construction of the reader's lines.
    const QString again = fuzzPath("again.ini");
    FUZZ_CHECK(writeSettings(again, settings, random));
    Settings back;
    FUZZ_CHECK(readSettings(again, back) && back == settings);
    return 0;
}
