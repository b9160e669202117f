#pragma once

#include <cstdint>
#include <random>

namespace tavora::boardgen {

// A seeded source of draws that gives the same numbers with every compiler
// and standard library: the Mersenne Twister's output is fixed by the
// standard, but its distributions (and std::shuffle) are not, so the bounded
// draw is done here.
class Random {
public:
    explicit Random(uint32_t seed) : m_engine(seed) {}

    // A number in [0, bound), every value equally likely; 0 when bound <= 1.
    int below(int bound) {
        if (bound <= 1) {
            return 0;
        }
        const auto range = static_cast<uint32_t>(bound);
        // Reject the top partial block of 2^32 so that no value is favoured.
        const uint32_t limit = UINT32_MAX - UINT32_MAX % range;
        uint32_t value = static_cast<uint32_t>(m_engine());
        while (value >= limit) {
            value = static_cast<uint32_t>(m_engine());
        }
        return static_cast<int>(value % range);
    }

private:
    std::mt19937 m_engine;
};

}  // namespace tavora::boardgen
