/*
 * Builds a whole mono 16-bit PCM WAV file in memory: a 44-byte RIFF header with one format chunk
 * and one data chunk, then each sample as a little-endian integer. put16 and put32 append fields
 * in little-endian order, as RIFF requires, whatever the host's byte order.
 */
#include "tools/soundgen/wave_file.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tavora::soundgen {
namespace {

void put16(QByteArray& out, uint16_t value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray& out, uint32_t value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

}  // namespace

QByteArray waveFile(const std::vector<float>& samples, int sampleRate) {
    // Two bytes per sample; for example 1874 samples make 3748 data bytes.
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    QByteArray out;
    out.reserve(static_cast<qsizetype>(44 + dataBytes));
    out.append("RIFF", 4);
    // The RIFF size counts everything after this field: 4 bytes of "WAVE", 24 of format chunk and
    // 8 of data chunk header, so 36 plus the data.
    put32(out, 36 + dataBytes);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    put32(out, 16);                                     // size of the format chunk
    put16(out, 1);                                      // PCM
    put16(out, 1);                                      // mono
    put32(out, static_cast<uint32_t>(sampleRate));      // frames per second
    put32(out, static_cast<uint32_t>(sampleRate) * 2);  // bytes per second
    put16(out, 2);                                      // bytes per frame
    put16(out, 16);                                     // bits per sample
    out.append("data", 4);
    put32(out, dataBytes);
    for (float sample : samples) {
        const float clipped = std::clamp(sample, -1.0f, 1.0f);
        // Clamping first keeps the product within -32767..32767, so the int16 cast cannot wrap;
        // 0.5 becomes lround(16383.5) = 16384, and the uint16 cast keeps its two's-complement
        // bits.
        put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clipped * 32767.0f))));
    }
    return out;
}

}  // namespace tavora::soundgen
