/*
 * Builds the phrase digest from a 256-byte state seeded from kPiWords. Each input byte is XORed
 * into that state at a rotating position and is also folded into four 32-bit key words, which are
 * scrambled with mix4 after every eight bytes. finish pads the input, turns the key words into a
 * MixCipher key and enciphers the state in place before returning a prefix of it. All update calls
 * must come before finish, because finish itself feeds padding through update and then rewrites
 * the state.
 */
#include "data/phrase_digest.h"

#include <QtEndian>
#include <algorithm>

#include "data/pi_words.h"

namespace tavora {
namespace {

// State size in bytes: the constructor fills it from 64 words, and finish enciphers it as 16
// blocks of 16 bytes.
constexpr int kDigestSize = 256;

// All arithmetic is on unsigned 32-bit words: additions wrap, shifts are
// logical.
void mix4(uint32_t& a, uint32_t& b, uint32_t& c, uint32_t& d) {
    // Six add, add, xor-shift steps walk round a, b, c and d, each feeding the word just changed
    // into the next one.
    a += d;
    d += a;
    a ^= a >> 7;
    b += a;
    a += b;
    b ^= b << 13;
    c += b;
    b += c;
    c ^= c >> 17;
    d += c;
    c += d;
    d ^= d << 9;
    a += d;
    d += a;
    a ^= a >> 3;
    b += a;
    a += b;
    b ^= b << 7;
    c += b;
    b += c;
    c ^= d >> 15;  // d, not c: the stored format depends on it
    d += c;
    c += d;
    d ^= d << 11;
}

// Used only by the MixCipher key schedule. The structured binding names references to v's
// elements, so every step changes v in place.
void mix8(std::array<uint32_t, 8>& v) {
    auto& [a, b, c, d, e, f, g, h] = v;
    a ^= b << 11;
    d += a;
    b += c;
    b ^= c >> 2;
    e += b;
    c += d;
    c ^= d << 8;
    d += e;
    f += c;
    d ^= e >> 16;
    g += d;
    e += f;
    e ^= f << 10;
    h += e;
    f += g;
    f ^= g >> 4;
    a += f;
    g += h;
    g ^= h << 8;
    b += g;
    h += a;
    h ^= a >> 9;
    c += h;
    a += b;
}

class DigestContext {
public:
    // Words are written big-endian, so digest byte 0 is the top byte of the first word. Every key
    // word starts at 0x55555555.
    DigestContext() {
        for (int i = 0; i < kDigestSize / 4; ++i) {
            qToBigEndian(kPiWords[static_cast<size_t>(i)], m_digest.data() + 4 * i);
        }
        m_keyWords.fill(0x55555555u);
    }

    void update(uint8_t byte) {
        // The index wraps after 256 bytes, so a longer input folds over the state again from byte
        // 0.
        m_digest[static_cast<size_t>(m_digestIndex)] ^= byte;
        m_digestIndex = (m_digestIndex + 1) % kDigestSize;
        // Key bytes 0..7 are the little-endian bytes of K0 and K1.
        uint32_t& word = m_keyWords[static_cast<size_t>(m_keyIndex / 4)];
        // m_keyIndex only runs 0..7, so only words 0 and 1 take input. For example, index 5 lands
        // in word 1, bits 8..15.
        word ^= static_cast<uint32_t>(byte) << (8 * (m_keyIndex % 4));
        if (++m_keyIndex == 8) {
            // The words go into mix4 in reverse order and are stored back in a..d order, so the
            // mixed value of word 3 becomes word 0. Every group also mixes words 2 and 3, which
            // take no input directly.
            uint32_t a = m_keyWords[3];
            uint32_t b = m_keyWords[2];
            uint32_t c = m_keyWords[1];
            uint32_t d = m_keyWords[0];
            for (int i = 0; i < 4; ++i) {
                mix4(a, b, c, d);
            }
            m_keyWords = {a, b, c, d};
            m_keyIndex = 0;
        }
    }

    QByteArray finish(int size) {
        // A whole group of padding when the input filled the last group.
        const int padding = 8 - m_keyIndex;
        update(0x01);
        for (int i = 1; i < padding; ++i) {
            update(0x00);
        }
        // The cipher key is the four key words in little-endian order, 16 bytes, used with 8
        // rounds.
        std::array<uint8_t, MixCipher::kKeySize> key{};
        for (size_t i = 0; i < m_keyWords.size(); ++i) {
            qToLittleEndian(m_keyWords[i], key.data() + 4 * i);
        }
        const MixCipher cipher(key, 8);
        // Each 16-byte block is enciphered on its own and in place, with nothing carried from one
        // block to the next.
        for (int offset = 0; offset < kDigestSize; offset += MixCipher::kBlockSize) {
            cipher.encipherBlock(std::span<uint8_t, MixCipher::kBlockSize>(m_digest.data() + offset,
                                                                           MixCipher::kBlockSize));
        }
        // A negative size gives an empty array, and anything above 256 gives the whole state.
        const int n = std::clamp(size, 0, kDigestSize);
        return QByteArray(reinterpret_cast<const char*>(m_digest.data()), n);
    }

private:
    int m_digestIndex = 0;
    std::array<uint8_t, kDigestSize> m_digest{};
    int m_keyIndex = 0;
    std::array<uint32_t, 4> m_keyWords{};
};

}  // namespace

// Rounds are clamped to 4..16, so the 16 subkey pairs always cover every round. For salt t, the
// key words are interleaved with the salt and mixed eight times with mix8. The eight results
// become pairs 4t..4t+3, and with 8 rounds only the pairs from the first two salts are used.
MixCipher::MixCipher(std::span<const uint8_t, kKeySize> key, int rounds)
    : m_rounds(std::clamp(rounds, 4, 16)) {
    std::array<uint32_t, 4> k{};
    for (size_t i = 0; i < k.size(); ++i) {
        k[i] = qFromLittleEndian<uint32_t>(key.data() + 4 * i);
    }
    constexpr std::array<uint32_t, 4> kSalts = {0x55555555u, 0xAAAAAAAAu, 0x33333333u, 0xCCCCCCCCu};
    for (size_t t = 0; t < kSalts.size(); ++t) {
        const uint32_t s = kSalts[t];
        std::array<uint32_t, 8> v = {k[0], s, k[1], s, k[2], s, k[3], s};
        for (int i = 0; i < 8; ++i) {
            mix8(v);
        }
        for (size_t pair = 0; pair < 4; ++pair) {
            m_subKeys[4 * t + pair] = {v[2 * pair], v[2 * pair + 1]};
        }
    }
}

// The block is read as four little-endian words: l0 and l1 on the left, r0 and r1 on the right.
// Each round mixes the left half with its subkey pair through mix4, swaps the pairs, mixes again
// and XORs the result into the right half. The halves then trade places, and the final writes
// store them swapped back.
void MixCipher::encipherBlock(std::span<uint8_t, kBlockSize> block) const {
    uint32_t l0 = qFromLittleEndian<uint32_t>(block.data());
    uint32_t l1 = qFromLittleEndian<uint32_t>(block.data() + 4);
    uint32_t r0 = qFromLittleEndian<uint32_t>(block.data() + 8);
    uint32_t r1 = qFromLittleEndian<uint32_t>(block.data() + 12);
    for (int round = 0; round < m_rounds; ++round) {
        const auto& subKey = m_subKeys[static_cast<size_t>(round)];
        uint32_t a = l0;
        uint32_t b = subKey[0];
        uint32_t c = l1;
        uint32_t d = subKey[1];
        mix4(a, b, c, d);
        std::swap(a, c);
        std::swap(b, d);
        mix4(a, b, c, d);
        const uint32_t t0 = b ^ a ^ r0;
        const uint32_t t1 = d ^ c ^ r1;
        r0 = l0;
        r1 = l1;
        l0 = t0;
        l1 = t1;
    }
    qToLittleEndian(r0, block.data());
    qToLittleEndian(r1, block.data() + 4);
    qToLittleEndian(l0, block.data() + 8);
    qToLittleEndian(l1, block.data() + 12);
}

// Every byte, zero bytes included, is fed in. An empty input still gets one full padding group
// before finishing.
QByteArray phraseDigest(QByteArrayView input, int size) {
    DigestContext context;
    for (char byte : input) {
        context.update(static_cast<uint8_t>(byte));
    }
    return context.finish(size);
}

}  // namespace tavora
