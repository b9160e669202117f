#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstdint>
#include <span>

namespace tavora {

// The 128-bit block cipher that finishes the phrase digest. Only enciphering
// is ever needed. Its round mixes the left half with a subkey through two
// Mix4 passes; the subkeys come from the key through the Mix8 step.
class MixCipher {
public:
    static constexpr int kBlockSize = 16;
    static constexpr int kKeySize = 16;

    // Rounds are limited to 4..16.
    MixCipher(std::span<const uint8_t, kKeySize> key, int rounds);

    void encipherBlock(std::span<uint8_t, kBlockSize> block) const;

private:
    int m_rounds;
    std::array<std::array<uint32_t, 2>, 16> m_subKeys{};
};

// The digest the field key is derived from: the first min(size, 256) bytes of
// a 256-byte state that starts from the digits of pi, takes the input bytes
// in, and is finally enciphered with MixCipher under a key mixed from them.
QByteArray phraseDigest(QByteArrayView input, int size);

}  // namespace tavora
