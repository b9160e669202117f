// The configuration reader on any file: it answers, and whatever it read
// writes back and reads again the same.
#include <random>

#include "data/configuration.h"
#include "tests/fuzz/file_input.h"

using namespace tavora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzzInputFile(data, size);
    Settings settings;
    if (!readSettings(path, settings)) {
        return 0;
    }
    // A value read without a prefix may be longer than the 500 characters
    // read back after one; those are cut, by design.
    for (const QString* value :
         {&settings.languageCode, &settings.skinName, &settings.pieceSetName}) {
        if (value->size() > 500) {
            return 0;
        }
    }
    // Values hold no CR or LF by construction of the reader's lines.
    std::mt19937 random(1);
    if (!writeSettings(path, settings, random)) {
        return 0;
    }
    Settings again;
    if (!readSettings(path, again) || !(again == settings)) {
        __builtin_trap();
    }
    return 0;
}
