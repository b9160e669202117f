/*
 * Turns field values into stored text and back. encipherField encodes text as Windows-1250.
 * encipherBlocks then pads and enciphers it under the one process-wide cipher, and Base64 makes
 * the result ASCII. The deciphering functions run the same chain in reverse. Each decoding step
 * refuses what it cannot use, and the refusal travels up as an empty optional. Both Base64
 * overloads share one template that reads characters through an accessor.
 */
#include "data/field_cipher.h"

#include <array>
#include <span>

#include "data/phrase_digest.h"
#include "data/text_codec.h"

namespace tavora {
namespace {

constexpr int kBlock = BlockCipher::kBlockSize;

// Index of the count byte in the last block.
constexpr int kCountByte = kBlock - 1;

// Values of the characters '+'..'z'; the ones outside the alphabet count 127.
constexpr char16_t kFirstBase64Code = '+';
constexpr char16_t kLastBase64Code = 'z';
constexpr uint8_t kNotInAlphabet = 127;

// The table is indexed by code minus '+'. Every entry starts at 127, then the 64 alphabet
// characters get their positions, so 'A' is 0, '0' is 52, '/' is 63, and '=' stays 127.
constexpr std::array<uint8_t, kLastBase64Code - kFirstBase64Code + 1> makeBase64Values() {
    std::array<uint8_t, kLastBase64Code - kFirstBase64Code + 1> values{};
    for (auto& v : values) {
        v = kNotInAlphabet;
    }
    constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) {
        values[static_cast<size_t>(kAlphabet[i] - kFirstBase64Code)] = static_cast<uint8_t>(i);
    }
    return values;
}

constexpr auto kBase64Values = makeBase64Values();

template <typename CharAt>
std::optional<QByteArray> decodeBase64(const CharAt& charAt, qsizetype length) {
    // An empty text passes this check and decodes to no bytes; decipherBlocks then refuses it for
    // having no block.
    if (length % 4 != 0) {
        return std::nullopt;  // only damaged data has an incomplete last group
    }
    QByteArray bytes;
    bytes.reserve(length / 4 * 3);
    for (qsizetype group = 0; group < length; group += 4) {
        std::array<int, 4> v{};
        std::array<bool, 4> pad{};
        for (size_t k = 0; k < 4; ++k) {
            const char16_t code = charAt(group + static_cast<qsizetype>(k));
            if (code < kFirstBase64Code || code > kLastBase64Code) {
                return std::nullopt;
            }
            v[k] = kBase64Values[code - kFirstBase64Code];
            pad[k] = code == u'=';
        }
        // Four 6-bit values give up to three bytes, and & 0xFF drops the bits shifted past the
        // byte: "QUJD" is 16, 20, 9, 3 and gives bytes 65, 66, 67.
        bytes.append(static_cast<char>(((v[0] << 2) | (v[1] >> 4)) & 0xFF));
        if (!pad[2]) {
            bytes.append(static_cast<char>(((v[1] << 4) | (v[2] >> 2)) & 0xFF));
            if (!pad[3]) {
                bytes.append(static_cast<char>(((v[2] << 6) | v[3]) & 0xFF));
            }
        }
    }
    return bytes;
}

// The view is made anew for each block, so it points into the current storage even after an append
// has moved it; offset plus 8 must lie within bytes.
std::span<uint8_t, kBlock> blockAt(QByteArray& bytes, qsizetype offset) {
    return std::span<uint8_t, kBlock>(reinterpret_cast<uint8_t*>(bytes.data() + offset), kBlock);
}

}  // namespace

QByteArray fieldKey() {
    return phraseDigest(QByteArrayView(kFieldPassPhrase), BlockCipher::kKeySize);
}

const BlockCipher& fieldBlockCipher() {
    // A function-local static is built once, on the first call, with C++'s thread-safe
    // initialization.
    static const BlockCipher cipher = [] {
        const QByteArray key = fieldKey();
        return BlockCipher(std::span<const uint8_t, BlockCipher::kKeySize>(
            reinterpret_cast<const uint8_t*>(key.constData()), BlockCipher::kKeySize));
    }();
    return cipher;
}

QByteArray encipherBlocks(QByteArrayView plain) {
    const BlockCipher& cipher = fieldBlockCipher();
    const qsizetype whole = plain.size() / kBlock;
    QByteArray out(plain.size() - plain.size() % kBlock, Qt::Uninitialized);
    if (!plain.isEmpty()) {
        std::copy(plain.begin(), plain.begin() + out.size(), out.begin());
    }
    for (qsizetype b = 0; b < whole; ++b) {
        cipher.encipherBlock(blockAt(out, b * kBlock));
    }
    const qsizetype offset = out.size();
    const auto rest = static_cast<int>(plain.size() % kBlock);
    // For 13 plain bytes, out holds one enciphered block; this zeroed block then gets plain bytes
    // 8..12 and, in its byte 7, the count 5, for 16 bytes in all. An empty text still gives one
    // block, with count 0.
    out.append(kBlock, '\0');
    std::copy(plain.begin() + offset, plain.end(), out.begin() + offset);
    out[offset + kCountByte] = static_cast<char>(rest);
    cipher.encipherBlock(blockAt(out, offset));
    return out;
}

std::optional<QByteArray> decipherBlocks(QByteArrayView enciphered) {
    const qsizetype blocks = enciphered.size() / kBlock;
    if (blocks == 0) {
        return std::nullopt;
    }
    const BlockCipher& cipher = fieldBlockCipher();
    QByteArray out(enciphered.first(blocks * kBlock).toByteArray());
    for (qsizetype b = 0; b < blocks; ++b) {
        cipher.decipherBlock(blockAt(out, b * kBlock));
    }
    const qsizetype last = (blocks - 1) * kBlock;
    const auto count = static_cast<unsigned char>(out[last + kCountByte]);
    if (count >= kBlock) {
        return std::nullopt;  // only damaged data holds a count above 7
    }
    // With count 5 the last block keeps 5 bytes, so 16 bytes give 13.
    out.truncate(last + count);
    return out;
}

std::optional<QByteArray> decodeFieldBase64(QStringView text) {
    return decodeBase64([&text](qsizetype i) { return text[i].unicode(); }, text.size());
}

// Going through unsigned char, bytes 0x80..0xFF become codes 128..255 and fail the range check.
std::optional<QByteArray> decodeFieldBase64(QByteArrayView text) {
    return decodeBase64(
        [&text](qsizetype i) { return static_cast<char16_t>(static_cast<unsigned char>(text[i])); },
        text.size());
}

QByteArray encipherBytes(QByteArrayView plain) {
    return encipherBlocks(plain).toBase64();
}

std::optional<QByteArray> decipherBytes(QByteArrayView stored) {
    const std::optional<QByteArray> decoded = decodeFieldBase64(stored);
    return decoded ? decipherBlocks(*decoded) : std::nullopt;
}

QString encipherField(QStringView plain) {
    return QString::fromLatin1(encipherBytes(toWindows1250(plain)));
}

QString decipherField(QStringView stored) {
    return tryDecipherField(stored).value_or(QString());
}

std::optional<QString> tryDecipherField(QStringView stored) {
    const std::optional<QByteArray> decoded = decodeFieldBase64(stored);
    const std::optional<QByteArray> plain = decoded ? decipherBlocks(*decoded) : std::nullopt;
    if (!plain) {
        return std::nullopt;
    }
    return fromWindows1250(*plain);
}

}  // namespace tavora
