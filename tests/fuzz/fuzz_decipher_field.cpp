// Stored texts as a damaged or hostile file could hold them: read as UTF-16
// units and as Latin-1 bytes. Whatever deciphers must encipher back to a
// text that deciphers to the same value.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "data/field_cipher.h"
#include "data/text_codec.h"

using namespace tavora;

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void roundTrip(QStringView stored) {
    const std::optional<QString> plain = tryDecipherField(stored);
    check(decipherField(stored) == plain.value_or(QString()));
    if (plain) {
        check(isWindows1250Encodable(*plain));
        check(tryDecipherField(encipherField(*plain)) == plain);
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
    check(plainBytes.has_value() == plainText.has_value());
    if (plainBytes) {
        check(fromWindows1250(*plainBytes) == *plainText);
    }
    QString units(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, size / 2 * 2);
    roundTrip(units);
    return 0;
}
