#pragma once

#include <vector>

#include "model/sound.h"

namespace tavora {

// Remembers which sounds the program asked for, in order.
class RecordingSound : public Sound {
public:
    void play(SoundId sound) override { played.push_back(sound); }
    std::vector<SoundId> played;
};

}  // namespace tavora
