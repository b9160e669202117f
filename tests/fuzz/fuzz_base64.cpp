// The Base64 decoder of stored values. Any input: no crash and no read past
// it; what it accepts decodes to at most three bytes a group; and canonical
// Base64 decodes as everybody else decodes it.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "data/field_cipher.h"

using namespace tavora;

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text =
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QByteArray> decoded = decodeFieldBase64(text);
    check(decoded == decodeFieldBase64(QString::fromLatin1(text)));
    if (!decoded) {
        return 0;
    }
    check(text.size() % 4 == 0);
    check(decoded->size() <= text.size() / 4 * 3);
    for (char c : text) {
        check(c >= '+' && c <= 'z');
    }
    const QByteArray::FromBase64Result reference =
        QByteArray::fromBase64Encoding(text.toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
    const qsizetype firstPad = text.indexOf('=');
    const bool canonical = firstPad < 0 || firstPad >= text.size() - 2;
    if (reference && canonical) {
        check(*reference == *decoded);
    }
    return 0;
}
