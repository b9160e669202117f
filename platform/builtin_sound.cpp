#include "platform/builtin_sound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include "look/builtin_resources.h"

namespace tavora {
namespace {
const char* const kSoundNames[] = {"upadl", "runda", "koniec", "zle"};
}

BuiltinSound::BuiltinSound() = default;

void BuiltinSound::preload() {
    if (m_loaded) {
        return;
    }
    m_loaded = true;
    if (QMediaDevices::audioOutputs().isEmpty()) {
        return;  // nothing to play on: stay silent rather than fail four times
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
    QTimer::singleShot(kAfterStartMs, [this] { preload(); });
}

void BuiltinSound::play(SoundId sound) {
    preload();
    if (m_effects[static_cast<size_t>(sound)] == nullptr) {
        return;
    }
    QSoundEffect& effect = *m_effects[static_cast<size_t>(sound)];
    if (effect.status() == QSoundEffect::Error) {
        return;
    }
    effect.play();
}

}  // namespace tavora
