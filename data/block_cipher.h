#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tavora {

// The 64-bit block cipher of stored values: Blowfish's tables and key
// schedule with two differences from the published algorithm. The halves of
// a block are read little-endian, and every round applies F to the words the
// block had on entry (L0, R0), not to the running halves. Files depend on
// both, so neither may be "fixed".
class BlockCipher {
public:
    static constexpr int kBlockSize = 8;
    static constexpr int kKeySize = 16;
    static constexpr int kPCount = 18;

    // The key schedule: 521 encipherments, so build one and keep it.
    explicit BlockCipher(std::span<const uint8_t, kKeySize> key);

    void encipher(uint32_t& left, uint32_t& right) const;
    void decipher(uint32_t& left, uint32_t& right) const;

    // Bytes 0-3 are the left word and 4-7 the right, each little-endian.
    void encipherBlock(std::span<uint8_t, kBlockSize> block) const;
    void decipherBlock(std::span<uint8_t, kBlockSize> block) const;

    const std::array<uint32_t, kPCount>& pArray() const { return m_p; }

private:
    uint32_t f(uint32_t x) const;

    std::array<uint32_t, kPCount> m_p{};
    std::array<std::array<uint32_t, 256>, 4> m_s{};
};

}  // namespace tavora
