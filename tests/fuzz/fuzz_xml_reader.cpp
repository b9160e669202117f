// The XML reader on any bytes, in either encoding: it must answer (partial
// trees included) without a crash, a hang or runaway memory; what it read
// must write, read back and be looked up in.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "data/xml_document.h"

using namespace tavora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto bytes =
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    XmlDocument document;
    document.loadFromBuffer(bytes);
    const QByteArray written = document.toFileBytes();
    XmlDocument again;
    again.loadFromBuffer(written);
    (void)again.toFileBytes();
    // Lookups along the first path, through the index once there are many.
    XmlNode* node = &document.root();
    for (int depth = 0; depth < 8 && node->childCount() > 0; ++depth) {
        const XmlNode* first = node->child(0);
        XmlNode* found = node->childByName(first->name(), false);
        if (found == nullptr) {
            __builtin_trap();
        }
        node->childByName(u"Plan0", true);
        node = found;
    }
    return 0;
}
