// Feeds arbitrary bytes to the PAK reader as an archive: open it, list it,
// look every name up and read every entry, as the skin loader would.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "pictures/pak_archive.h"
#include "pictures/pak_loading.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tavora;
    PakArchive archive;
    if (!archive.openData(
            QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)))) {
        return 0;
    }
    for (int i = 0; i < archive.entryCount(); ++i) {
        const QString name = archive.entries()[static_cast<size_t>(i)].name;
        const int found = archive.indexOf(name);
        // Every listed name is found, at its own record or an earlier duplicate.
        if (found < 0 || found > i) {
            __builtin_trap();
        }
        const std::optional<QByteArray> bytes = archive.readEntry(i);
        if (bytes && bytes->size() != archive.entries()[static_cast<size_t>(i)].size) {
            __builtin_trap();
        }
    }
    // The loaders' path, JPEG decoding included.
    (void)readPakJpeg(archive, u"mini.jpg");
    (void)readPakEntry(archive, u"about.txt");
    return 0;
}
