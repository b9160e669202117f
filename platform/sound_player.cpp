#include "platform/sound_player.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace tavora {
namespace {

// Samples go out in pieces this long, so that a new sound is heard at most
// this much later than asked for.
constexpr int kPieceMilliseconds = 20;
// How long the player's end waits for its thread.
constexpr auto kEndWait = std::chrono::milliseconds(500);

bool isPlayable(const PcmSound& pcm) {
    return pcm.format.bytesPerFrame() > 0 && pcm.format.sampleRate > 0 && !pcm.samples.isEmpty();
}

}  // namespace

// What the interface thread and the player's thread share. The thread holds
// it too, so that it outlives a player whose thread is left behind.
struct SoundPlayer::Shared {
    Shared(std::vector<PcmSound> sounds, OutputMaker makeOutput,
           std::chrono::milliseconds retryAfter)
        : sounds(std::move(sounds)), makeOutput(std::move(makeOutput)), retryAfter(retryAfter) {}

    const std::vector<PcmSound> sounds;
    const OutputMaker makeOutput;
    const std::chrono::milliseconds retryAfter;

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable ended;
    bool stop = false;
    bool prepareAsked = false;
    std::optional<size_t> asked;  // the sound to play next
    bool finished = false;
    std::atomic<State> state{State::Pending};

    // Whether the thread should leave what it is doing for something new.
    bool interrupted() {
        std::lock_guard lock(mutex);
        return stop || asked.has_value();
    }
};

SoundPlayer::SoundPlayer(std::vector<PcmSound> sounds, OutputMaker makeOutput,
                         std::chrono::milliseconds retryAfter)
    : m_shared(std::make_shared<Shared>(std::move(sounds), std::move(makeOutput), retryAfter)),
      m_thread(&SoundPlayer::run, m_shared) {}

SoundPlayer::~SoundPlayer() {
    std::unique_lock lock(m_shared->mutex);
    m_shared->stop = true;
    m_shared->wake.notify_all();
    if (m_shared->ended.wait_for(lock, kEndWait, [this] { return m_shared->finished; })) {
        lock.unlock();
        m_thread.join();
    } else {
        lock.unlock();
        m_thread.detach();
    }
}

void SoundPlayer::prepare() {
    std::lock_guard lock(m_shared->mutex);
    m_shared->prepareAsked = true;
    m_shared->wake.notify_all();
}

void SoundPlayer::play(size_t index) {
    if (index >= m_shared->sounds.size()) {
        return;
    }
    std::lock_guard lock(m_shared->mutex);
    m_shared->asked = index;
    m_shared->wake.notify_all();
}

SoundPlayer::State SoundPlayer::state() const {
    return m_shared->state.load();
}

void SoundPlayer::run(std::shared_ptr<Shared> shared) {
    using Clock = std::chrono::steady_clock;
    std::unique_ptr<AudioOutput> output;
    PcmFormat openFormat;
    std::optional<Clock::time_point> lastFailure;

    auto fail = [&] {
        output.reset();
        lastFailure = Clock::now();
        shared->state = State::Silent;
    };
    // A stream of the format, opened now if need be; false when there is
    // none to be had.
    auto streamFor = [&](const PcmFormat& format) {
        if (output != nullptr && openFormat == format) {
            return true;
        }
        output.reset();
        if (lastFailure && Clock::now() - *lastFailure < shared->retryAfter) {
            return false;
        }
        output = shared->makeOutput();
        if (output == nullptr || !output->open(format)) {
            fail();
            return false;
        }
        openFormat = format;
        shared->state = State::Ready;
        return true;
    };

    for (;;) {
        std::optional<size_t> sound;
        {
            std::unique_lock lock(shared->mutex);
            shared->wake.wait(lock, [&] {
                return shared->stop || shared->asked.has_value() || shared->prepareAsked;
            });
            if (shared->stop) {
                break;
            }
            sound = shared->asked;
            shared->asked.reset();
            shared->prepareAsked = false;
        }
        if (!sound) {
            const auto playable = std::find_if(shared->sounds.begin(), shared->sounds.end(),
                                               [](const PcmSound& pcm) { return isPlayable(pcm); });
            if (playable != shared->sounds.end()) {
                streamFor(playable->format);
            }
            continue;
        }
        const PcmSound& pcm = shared->sounds[*sound];
        if (!isPlayable(pcm) || !streamFor(pcm.format)) {
            continue;  // the sound is dropped
        }
        // What is still queued of the sound before is not heard any more.
        output->discard();
        const size_t frameBytes = static_cast<size_t>(pcm.format.bytesPerFrame());
        const size_t piece =
            std::max<size_t>(frameBytes, static_cast<size_t>(pcm.format.sampleRate) *
                                             kPieceMilliseconds / 1000 * frameBytes);
        const auto total = static_cast<size_t>(pcm.samples.size());
        for (size_t at = 0; at < total && !shared->interrupted(); at += piece) {
            if (!output->write(pcm.samples.constData() + at, std::min(piece, total - at))) {
                fail();
                break;
            }
        }
    }
    output.reset();
    std::lock_guard lock(shared->mutex);
    shared->finished = true;
    shared->ended.notify_all();
}

}  // namespace tavora
