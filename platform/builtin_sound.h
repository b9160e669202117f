#pragma once

#include <memory>

#include "model/sound.h"
#include "platform/sound_player.h"

namespace tavora {

// The built-in WAVE sounds, played through the desktop's sound server on a
// thread of their own: a sound cuts short the one still playing, and asking
// for one never waits. Nothing of it is loaded with the program: the sounds
// and the server's client library come when prepare() or the first sound
// asks for them. Without a server nothing is heard, nothing waits and
// nothing is printed.
class BuiltinSound : public Sound {
public:
    using State = SoundPlayer::State;

    BuiltinSound();
    ~BuiltinSound() override;

    void play(SoundId sound) override;
    // Makes the sounds ready to be heard at once: reads them and opens the
    // stream to the server in the background.
    void prepare();
    State state() const;

private:
    SoundPlayer& player();

    std::unique_ptr<SoundPlayer> m_player;
};

}  // namespace tavora
