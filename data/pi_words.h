#pragma once

#include <array>
#include <cstdint>

namespace tavora {

// The hexadecimal digits of the fractional part of pi as 32-bit words, most
// significant first (0x243F6A88, 0x85A308D3, ...). The block cipher starts its
// P-array from the first 18 words and its four S-boxes from the next 4 x 256;
// the phrase digest starts from the first 256 bytes.
inline constexpr int kPiWordCount = 18 + 4 * 256;
extern const std::array<uint32_t, kPiWordCount> kPiWords;

}  // namespace tavora
