/*
 * Plays the four built-in sounds through QSoundEffect and creates all of them on the first preload
 * or play. preloadSoon schedules that creation half a second later on the event loop.
 */
#include "platform/sound.h"

#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include "platform/builtin_resources.h"

namespace tavora {
namespace {
const char* const kSoundNames[] = {"upadl", "runda", "koniec", "zle"};
}

BuiltinSound::BuiltinSound() = default;

void BuiltinSound::preload() {
    // A filled first slot means all were filled, since the loop fills every slot.
    if (m_effects[0] != nullptr) {
        return;
    }
    for (size_t i = 0; i < m_effects.size(); ++i) {
        auto effect = std::make_unique<QSoundEffect>();
        effect->setSource(
            QUrl(QStringLiteral("qrc") + builtinSoundPath(QString::fromLatin1(kSoundNames[i]))));
        m_effects[i] = std::move(effect);
    }
}

BuiltinSound::~BuiltinSound() = default;

void BuiltinSound::preloadSoon() {
    constexpr int kAfterStartMs = 500;
    // The lambda captures this, so the object must outlive the timer.
    QTimer::singleShot(kAfterStartMs, [this] { preload(); });
}

void BuiltinSound::play(SoundId sound) {
    preload();
    QSoundEffect& effect = *m_effects[static_cast<size_t>(sound)];
    // A sound whose source failed to load is skipped without any message.
    if (effect.status() == QSoundEffect::Error) {
        return;
    }
    effect.play();
}

}  // namespace tavora
