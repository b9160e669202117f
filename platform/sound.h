#pragma once

#include <QObject>
#include <array>
#include <memory>

#include "game/play.h"

class QSoundEffect;

namespace tavora {

// Plays the program's short sounds without waiting for them.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void play(SoundId sound) = 0;
};

// The built-in WAVE sounds through Qt Multimedia, each loaded once. Without
// an audio device nothing is heard and nothing waits.
class BuiltinSound : public Sound {
public:
    BuiltinSound();
    ~BuiltinSound() override;
    void play(SoundId sound) override;
    // Loads the sounds now. Opening the audio device is slow and costs a few
    // MiB, so the game does it just after its window has appeared, not on
    // the way to it; a sound played before that loads them first.
    void preload();
    void preloadSoon();

private:
    bool m_loaded = false;
    std::array<std::unique_ptr<QSoundEffect>, 4> m_effects;  // empty without an audio device
};

// For a program run without sound.
class SilentSound : public Sound {
public:
    void play(SoundId) override {}
};

}  // namespace tavora
