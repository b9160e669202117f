#pragma once

#include <QByteArray>
#include <vector>

namespace tavora::soundgen {

inline constexpr int kSampleRate = 22050;

// A mono 16-bit PCM RIFF/WAVE file holding the samples (clipped to -1..1).
QByteArray waveFile(const std::vector<float>& samples, int sampleRate = kSampleRate);

}  // namespace tavora::soundgen
