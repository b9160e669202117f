#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/wave_sound.h"

namespace tavora {

// Where the sound player sends its samples: one playback stream of the
// sound server. Its calls may take their time, or hang with a hung server;
// the player makes them on a thread of its own, never on the interface
// thread.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Opens a stream of the format; false when there is nothing to play on.
    virtual bool open(const PcmFormat& format) = 0;
    // Queues samples to be heard, waiting while the stream's buffer is full;
    // false once the stream is lost.
    virtual bool write(const char* data, size_t size) = 0;
    // Drops what is queued and not heard yet.
    virtual void discard() = 0;
};

// Plays a fixed set of sounds one at a time on a thread of its own: a sound
// asked for while another still plays cuts that one short. Asking returns
// at once, whatever the server does. Without a server nothing is heard;
// the player tries to reach one again when a sound is asked for, at most
// once every `retryAfter`.
class SoundPlayer {
public:
    using OutputMaker = std::function<std::unique_ptr<AudioOutput>()>;
    enum class State {
        Pending,  // not ready yet: nothing asked for, or the stream is being opened
        Ready,    // a stream is open
        Silent,   // there is nothing to play on
    };

    SoundPlayer(std::vector<PcmSound> sounds, OutputMaker makeOutput,
                std::chrono::milliseconds retryAfter = std::chrono::seconds(5));
    // Waits a moment for the thread to end; a thread held up by a hung
    // server is left to end with the program.
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Opens the stream in the background, so that the first sound is heard
    // without delay.
    void prepare();
    // Plays sound `index` of the set; an index outside it does nothing.
    void play(size_t index);
    State state() const;

private:
    struct Shared;
    static void run(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
};

}  // namespace tavora
