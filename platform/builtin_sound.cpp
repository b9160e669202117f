/*
 * Builds a SoundPlayer on first use, holding the four built-in sounds read from the program's
 * resources in SoundId order, with a PulseAudio output maker. play and prepare both create the
 * player if needed. state reports Pending until then without creating it.
 */
#include "platform/builtin_sound.h"

#include <QFile>

#include "look/builtin_resources.h"
#include "platform/pulse_output.h"

namespace tavora {
namespace {

// By SoundId.
const char* const kSoundNames[] = {"upadl", "runda", "koniec", "zle"};

// A built-in sound; one that cannot be read (which a test rules out) is
// silence.
PcmSound readBuiltinSound(const char* name) {
    // A sound that cannot be opened or parsed becomes an empty PcmSound, so the vector index still
    // equals the SoundId; readWave's error text is dropped.
    QFile file(builtinSoundPath(QString::fromLatin1(name)));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QString error;
    return readWave(file.readAll(), error).value_or(PcmSound{});
}

}  // namespace

BuiltinSound::BuiltinSound() = default;
BuiltinSound::~BuiltinSound() = default;

SoundPlayer& BuiltinSound::player() {
    if (m_player == nullptr) {
        std::vector<PcmSound> sounds;
        for (const char* name : kSoundNames) {
            sounds.push_back(readBuiltinSound(name));
        }
        // A maker is passed rather than an output, so the player can make a new stream after a
        // failure.
        m_player = std::make_unique<SoundPlayer>(std::move(sounds),
                                                 [] { return makePulseOutput("Tavora"); });
    }
    return *m_player;
}

void BuiltinSound::prepare() {
    player().prepare();
}

void BuiltinSound::play(SoundId sound) {
    player().play(static_cast<size_t>(sound));
}

BuiltinSound::State BuiltinSound::state() const {
    // Being const, this never creates the player.
    return m_player != nullptr ? m_player->state() : State::Pending;
}

}  // namespace tavora
