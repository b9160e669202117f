/*
 * Builds a keyed 64-bit block cipher and applies it to word pairs or to 8-byte blocks. The
 * constructor starts P and the four S boxes from kPiWords, mixes the key into P, and then
 * overwrites every P and S entry with chained encipherments of a zero block. The block methods
 * only convert bytes to words and back.
 */
#include "data/block_cipher.h"

#include <QtEndian>

#include "data/pi_words.h"

namespace tavora {

BlockCipher::BlockCipher(std::span<const uint8_t, kKeySize> key) {
    for (size_t i = 0; i < m_p.size(); ++i) {
        m_p[i] = kPiWords[i];
    }
    for (size_t box = 0; box < m_s.size(); ++box) {
        for (size_t j = 0; j < 256; ++j) {
            m_s[box][j] = kPiWords[kPCount + 256 * box + j];
        }
    }
    for (size_t i = 0; i < m_p.size(); ++i) {
        // The key is four big-endian words used in turn, so P[4] takes the same word as P[0];
        // blocks, by contrast, are read little-endian.
        m_p[i] ^= qFromBigEndian<uint32_t>(key.data() + 4 * (i % 4));
    }
    uint32_t left = 0;
    uint32_t right = 0;
    // Each encipherment continues from the previous output, so P must be refilled first and the S
    // boxes after it, in order.
    for (size_t i = 0; i < m_p.size(); i += 2) {
        encipher(left, right);
        m_p[i] = left;
        m_p[i + 1] = right;
    }
    for (auto& box : m_s) {
        for (size_t j = 0; j < box.size(); j += 2) {
            encipher(left, right);
            box[j] = left;
            box[j + 1] = right;
        }
    }
}

uint32_t BlockCipher::f(uint32_t x) const {
    // Mixes the four bytes of x, highest first, through the four S boxes with add, XOR, add; the
    // sums wrap modulo 2^32.
    return ((m_s[0][x >> 24] + m_s[1][(x >> 16) & 0xFF]) ^ m_s[2][(x >> 8) & 0xFF]) +
           m_s[3][x & 0xFF];
}

// F is taken of the entry words in every round, so each half receives the
// same F term eight times; the rounds are still computed as the format was
// defined, not through the shortcut that follows from it.
void BlockCipher::encipher(uint32_t& left, uint32_t& right) const {
    const uint32_t l0 = left;
    const uint32_t r0 = right;
    uint32_t l = l0 ^ m_p[0];
    uint32_t r = r0;
    // Eight passes over P[1..16]. P[0] enters the left half first and P[17] the right half last,
    // with no swap of the halves.
    for (size_t i = 1; i <= 15; i += 2) {
        r ^= m_p[i] ^ f(l0);
        l ^= m_p[i + 1] ^ f(r0);
    }
    r ^= m_p[17];
    left = l;
    right = r;
}

void BlockCipher::decipher(uint32_t& left, uint32_t& right) const {
    const uint32_t l0 = left;
    const uint32_t r0 = right;
    uint32_t r = r0 ^ m_p[17];
    uint32_t l = l0;
    // Uses P[16] down to P[1] in pairs, the reverse of encipher; i stops once it passes 2.
    for (size_t i = 16; i >= 2; i -= 2) {
        l ^= m_p[i] ^ f(r0);
        r ^= m_p[i - 1] ^ f(l0);
    }
    l ^= m_p[0];
    left = l;
    right = r;
}

void BlockCipher::encipherBlock(std::span<uint8_t, kBlockSize> block) const {
    uint32_t left = qFromLittleEndian<uint32_t>(block.data());
    uint32_t right = qFromLittleEndian<uint32_t>(block.data() + 4);
    encipher(left, right);
    qToLittleEndian(left, block.data());
    qToLittleEndian(right, block.data() + 4);
}

void BlockCipher::decipherBlock(std::span<uint8_t, kBlockSize> block) const {
    uint32_t left = qFromLittleEndian<uint32_t>(block.data());
    uint32_t right = qFromLittleEndian<uint32_t>(block.data() + 4);
    decipher(left, right);
    qToLittleEndian(left, block.data());
    qToLittleEndian(right, block.data() + 4);
}

}  // namespace tavora
