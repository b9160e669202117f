/*
 * Parses a RIFF WAVE file held in memory into a PcmSound by walking its chunks from byte 12. It
 * keeps the first "fmt " chunk, which must pass the PCM checks, and the first "data" chunk, then
 * trims the samples to whole frames. The small helpers read little-endian integers and four-byte
 * tags at an offset and check no bounds themselves, so each caller keeps its reads inside the
 * view. Any failure writes a reason into the caller's string and returns no value.
 */
#include "platform/wave_sound.h"

#include <QtEndian>
#include <algorithm>
#include <cstdint>

namespace tavora {
namespace {

// A chunk header is a four-byte tag followed by a 32-bit little-endian body size.
constexpr int64_t kChunkHeaderSize = 8;
// The fields read below end at byte 16 of the body (tag 0, channels 2, rate 4, block align 12,
// bits 14); any bytes a longer format chunk adds are ignored.
constexpr int64_t kFormatChunkSize = 16;
constexpr uint16_t kPcmFormatTag = 1;
constexpr int kMinSampleRate = 1000;
constexpr int kMaxSampleRate = 192000;

uint16_t little16(QByteArrayView bytes, int64_t at) {
    return qFromLittleEndian<uint16_t>(bytes.data() + at);
}

uint32_t little32(QByteArrayView bytes, int64_t at) {
    return qFromLittleEndian<uint32_t>(bytes.data() + at);
}

bool isTag(QByteArrayView bytes, int64_t at, const char (&tag)[5]) {
    return bytes.sliced(at, 4) == QByteArrayView(tag, 4);
}

}  // namespace

std::optional<PcmSound> readWave(QByteArrayView file, QString& error) {
    if (file.size() < 12 || !isTag(file, 0, "RIFF") || !isTag(file, 8, "WAVE")) {
        error = QStringLiteral("no RIFF WAVE file");
        return std::nullopt;
    }
    std::optional<PcmFormat> format;
    std::optional<QByteArrayView> samples;
    // Chunk sizes are read as 32-bit and added up in 64 bits, so no size
    // can wrap the position around.
    int64_t at = 12;
    // A tail shorter than a chunk header ends the walk, which is also how a file ends normally.
    while (at + kChunkHeaderSize <= file.size()) {
        const int64_t size = little32(file, at + 4);
        const int64_t body = at + kChunkHeaderSize;
        // The claimed size is clamped to what the file still holds: a data chunk claiming 1000
        // bytes with 600 left yields 600.
        const int64_t present = std::min<int64_t>(size, file.size() - body);
        // Only the first format chunk is read; a later one is skipped like any unknown chunk.
        if (isTag(file, at, "fmt ") && !format) {
            if (present < kFormatChunkSize) {
                error = QStringLiteral("the format chunk is cut short");
                return std::nullopt;
            }
            const uint16_t tag = little16(file, body);
            PcmFormat read;
            read.channels = little16(file, body + 2);
            const uint32_t rate = little32(file, body + 4);
            const uint16_t blockAlign = little16(file, body + 12);
            read.bitsPerSample = little16(file, body + 14);
            // Block align must match the frame size the format implies, e.g. 2 channels × 16 bits
            // / 8 = 4 bytes.
            if (tag != kPcmFormatTag || (read.channels != 1 && read.channels != 2) ||
                (read.bitsPerSample != 8 && read.bitsPerSample != 16) || rate < kMinSampleRate ||
                rate > kMaxSampleRate || blockAlign != read.bytesPerFrame()) {
                error = QStringLiteral("not plain 8- or 16-bit PCM of one or two channels");
                return std::nullopt;
            }
            read.sampleRate = static_cast<int>(rate);
            format = read;
        } else if (isTag(file, at, "data") && !samples) {
            samples = file.sliced(body, present);
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1);
    }
    // With the format present the missing one must be data; otherwise the format is reported, even
    // when both are missing.
    if (!format || !samples) {
        error = QStringLiteral("the file lacks its %1 chunk")
                    .arg(format ? QStringLiteral("data") : QStringLiteral("format"));
        return std::nullopt;
    }
    const int64_t frameBytes = format->bytesPerFrame();
    // Integer division drops a partial frame: 1001 bytes of 4-byte frames keep 1000. frameBytes
    // cannot be zero here, since the format checks allow only 1 or 2 channels of 8 or 16 bits.
    const int64_t whole = samples->size() / frameBytes * frameBytes;
    return PcmSound{*format, samples->first(whole).toByteArray()};
}

}  // namespace tavora
