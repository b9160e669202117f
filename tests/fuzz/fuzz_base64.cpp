// The Base64 decoder of stored values. Any input: no crash and no read past
// it; what it accepts decodes to at most three bytes a group; and canonical
// Base64 decodes as everybody else decodes it.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "data/field_cipher.h"
#include "tests/fuzz/fuzz_check.h"

using namespace tavora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text =
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QByteArray> decoded = decodeFieldBase64(text);
    FUZZ_CHECK(decoded == decodeFieldBase64(QString::fromLatin1(text)));
    if (!decoded) {
        return 0;
    }
    FUZZ_CHECK(text.size() % 4 == 0);
    FUZZ_CHECK(decoded->size() <= text.size() / 4 * 3);
    for (char c : text) {
        FUZZ_CHECK(c >= '+' && c <= 'z');
    }
    const QByteArray::FromBase64Result reference =
        QByteArray::fromBase64Encoding(text.toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
    const qsizetype firstPad = text.indexOf('=');
    const bool canonical = firstPad < 0 || firstPad >= text.size() - 2;
    if (reference && canonical) {
        FUZZ_CHECK(*reference == *decoded);
    }
    return 0;
}
