#include "tools/soundgen/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/soundgen/wave_file.h"

namespace tavora::soundgen {
namespace {

constexpr double kTwoPi = 6.283185307179586;

std::vector<float> silence(double seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * kSampleRate), 0.0f);
}

// One exponentially decaying sine, started at a time with a short attack so
// it never clicks.
void addPartial(std::vector<float>& out, double start, double frequency, double amplitude,
                double decay, double attack = 0.002) {
    const auto first = static_cast<size_t>(start * kSampleRate);
    for (size_t i = first; i < out.size(); ++i) {
        const double t = static_cast<double>(i - first) / kSampleRate;
        const double rise = t < attack ? t / attack : 1.0;
        out[i] += static_cast<float>(amplitude * rise * std::exp(-t / decay) *
                                     std::sin(kTwoPi * frequency * t));
    }
}

// A bell-like note: a fundamental and a few softer, faster-fading overtones.
void addBell(std::vector<float>& out, double start, double frequency, double amplitude,
             double decay) {
    static const double kRatios[] = {1.0, 2.0, 3.01, 4.17};
    static const double kLevels[] = {1.0, 0.32, 0.12, 0.05};
    for (int k = 0; k < 4; ++k) {
        addPartial(out, start, frequency * kRatios[k], amplitude * kLevels[k], decay / (1 + k),
                   0.003);
    }
}

// Deterministic noise, so every run writes the same files.
class Noise {
public:
    float next() {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<float>(static_cast<double>(m_state >> 40) / 8388608.0 - 1.0);
    }

private:
    uint64_t m_state = 0x9e3779b97f4a7c15ULL;
};

// Scales to a peak level and fades the last milliseconds to silence.
std::vector<float> finish(std::vector<float> samples, float peak) {
    float highest = 0;
    for (float s : samples) {
        highest = std::max(highest, std::fabs(s));
    }
    if (highest > 0) {
        for (float& s : samples) {
            s *= peak / highest;
        }
    }
    const size_t fade = std::min<size_t>(samples.size(), kSampleRate / 100);
    for (size_t i = 0; i < fade; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    return samples;
}

}  // namespace

std::vector<float> pieceLanded() {
    std::vector<float> out = silence(0.085);
    // The body of a small wooden block: three short resonances.
    addPartial(out, 0, 620, 1.0, 0.016, 0.0008);
    addPartial(out, 0, 1390, 0.5, 0.008, 0.0008);
    addPartial(out, 0, 2480, 0.25, 0.004, 0.0008);
    // The contact itself: a very short, dull tick of noise.
    Noise noise;
    float low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        low += 0.35f * (noise.next() - low);
        out[i] += static_cast<float>(0.6 * std::exp(-t / 0.0015)) * low;
    }
    return finish(std::move(out), 0.55f);
}

std::vector<float> boardSolved() {
    std::vector<float> out = silence(0.42);
    addBell(out, 0.0, 783.99, 0.8, 0.20);   // G5
    addBell(out, 0.09, 1046.5, 1.0, 0.24);  // C6
    return finish(std::move(out), 0.6f);
}

std::vector<float> packageDone() {
    std::vector<float> out = silence(0.56);
    const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};  // C6 E6 G6 C7
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        addBell(out, 0.065 * i, notes[i], last ? 1.0 : 0.75, last ? 0.26 : 0.16);
    }
    // A faint shimmer an octave up on the last note.
    addPartial(out, 0.195, 4186.0, 0.06, 0.12, 0.004);
    return finish(std::move(out), 0.6f);
}

std::vector<float> errorBuzz() {
    std::vector<float> out = silence(0.24);
    const double frequency = 130.81;  // C3
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double rise = std::min(1.0, t / 0.015);
        const double fall = std::min(1.0, (0.24 - t) / 0.07);
        // A gentle flutter makes it a buzz rather than a tone.
        const double flutter = 0.8 + 0.2 * std::sin(kTwoPi * 28 * t);
        double wave = 0;
        for (int k = 1; k <= 7; k += 2) {
            wave += std::sin(kTwoPi * frequency * k * t) / (k * k);
        }
        out[i] = static_cast<float>(rise * std::max(0.0, fall) * flutter * wave);
    }
    return finish(std::move(out), 0.4f);
}

}  // namespace tavora::soundgen
