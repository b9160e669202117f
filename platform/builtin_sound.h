#pragma once

#include <QObject>
#include <array>
#include <memory>

#include "model/sound.h"

class QSoundEffect;

namespace tavora {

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

}  // namespace tavora
