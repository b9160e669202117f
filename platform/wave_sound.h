#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace tavora {

// How plain PCM samples are laid out.
struct PcmFormat {
    int sampleRate = 0;     // frames a second
    int channels = 0;       // 1 or 2, interleaved
    int bitsPerSample = 0;  // 8 (unsigned) or 16 (signed, little-endian)
    int bytesPerFrame() const { return channels * bitsPerSample / 8; }
    bool operator==(const PcmFormat&) const = default;
};

// A sound ready to be played: its format and its samples, whole frames only.
struct PcmSound {
    PcmFormat format;
    QByteArray samples;
};

// Reads a RIFF WAVE file of uncompressed PCM: 8 or 16 bits, one or two
// channels, 1000 to 192000 frames a second. Chunks other than "fmt " and
// "data" are skipped. A data chunk that claims more than the file holds
// gives the whole frames that are there. No value, with the reason in
// `error`, for any other format and for anything damaged.
std::optional<PcmSound> readWave(QByteArrayView file, QString& error);

}  // namespace tavora
