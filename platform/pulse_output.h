#pragma once

#include <memory>

#include "platform/sound_player.h"

namespace tavora {

// A playback stream of the desktop's sound server through PulseAudio's
// simple API (PipeWire serves it too). The client library is loaded when
// the first stream is opened, not with the program: the game starts without
// it, and without it (or without a server) nothing is heard and nothing is
// printed.
std::unique_ptr<AudioOutput> makePulseOutput(const char* applicationName);

}  // namespace tavora
