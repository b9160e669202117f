// Stored texts as a damaged or hostile file could hold them: read as UTF-16
// units and as Latin-1 bytes. Whatever deciphers must encipher back to a
// text that deciphers to the same value; and the input taken as plain bytes
// enciphers to a stored text that deciphers to those bytes.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "data/field_cipher.h"
#include "data/text_codec.h"
#include "tests/fuzz/fuzz_check.h"

using namespace tavora;

namespace {

void roundTrip(QStringView stored) {
    const std::optional<QString> plain = tryDecipherField(stored);
    FUZZ_CHECK(decipherField(stored) == plain.value_or(QString()));
    if (plain) {
        FUZZ_CHECK(isWindows1250Encodable(*plain));
        FUZZ_CHECK(tryDecipherField(encipherField(*plain)) == plain);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto bytes =
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString latin1 = QString::fromLatin1(bytes);
    roundTrip(latin1);
    // The byte route and the text route agree on Latin-1 input.
    const std::optional<QByteArray> plainBytes = decipherBytes(bytes);
    const std::optional<QString> plainText = tryDecipherField(latin1);
    FUZZ_CHECK(plainBytes.has_value() == plainText.has_value());
    if (plainBytes) {
        FUZZ_CHECK(fromWindows1250(*plainBytes) == *plainText);
        FUZZ_CHECK(plainBytes->size() < bytes.size() / 4 * 3);
    }
    const QByteArray stored = encipherBytes(bytes);
    FUZZ_CHECK(stored.size() == ((bytes.size() / 8 + 1) * 8 + 2) / 3 * 4);
    FUZZ_CHECK(decipherBytes(stored) == bytes.toByteArray());
    QString units(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, size / 2 * 2);
    roundTrip(units);
    return 0;
}
