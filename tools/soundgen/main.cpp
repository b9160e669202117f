// tavora-soundgen: synthesises the game's four sounds into a folder as
// upadl.wav, runda.wav, koniec.wav and zle.wav (16-bit PCM mono, 22050 Hz).
//
//   tavora-soundgen DIR

#include <QDir>
#include <QSaveFile>
#include <cstdio>

#include "tools/soundgen/synth.h"
#include "tools/soundgen/wave_file.h"

int main(int argc, char** argv) {
    using namespace tavora::soundgen;
    // Exactly one argument, the folder, is accepted; usage errors return 2, file errors 1.
    if (argc != 2) {
        std::fputs("usage: tavora-soundgen DIR\n", stderr);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds when the folder already exists, so a second run overwrites the four
    // files.
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "tavora-soundgen: cannot create %s\n", argv[1]);
        return 1;
    }
    // All four sounds are synthesised before any file is written.
    const struct {
        const char* name;
        std::vector<float> samples;
    } sounds[] = {
        {"upadl.wav", pieceLanded()},
        {"runda.wav", boardSolved()},
        {"koniec.wav", packageDone()},
        {"zle.wav", errorBuzz()},
    };
    for (const auto& sound : sounds) {
        const QString path = dir.filePath(QString::fromLatin1(sound.name));
        const QByteArray bytes = waveFile(sound.samples);
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a
        // failure leaves an existing file as it was, though files written earlier in the loop stay
        // replaced.
        QSaveFile file(path);
        // A short write counts as a failure too.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.commit()) {
            std::fprintf(stderr, "tavora-soundgen: cannot write %s: %s\n", qPrintable(path),
                         qPrintable(file.errorString()));
            return 1;
        }
    }
    return 0;
}
