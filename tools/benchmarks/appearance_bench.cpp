// What applying a skin and listing the archives cost: reading and checking a
// whole skin of full-size pictures from an archive (what loading a skin does
// before anything shows), decoding all of its pictures as well (what opening
// every window adds), the built-in skin the program falls back to, and
// reading one archive's row with its preview.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "look/appearance.h"
#include "look/builtin_resources.h"
#include "look/skin_archive.h"
#include "look/skin_info.h"
#include "pictures/pak_writer.h"

namespace tavora {
namespace {

// A skin archive holding every built-in picture under its entry name, in
// both languages, so its pictures have the real sizes.
QByteArray fullSkinArchive() {
    PakWriter writer;
    writer.addEntry(u"about.txt", "Name=Full\r\nKolor=clBlack\r\n");
    writer.addEntry(u"mini.jpg", builtinJpegData(QStringLiteral("mini")));
    for (const char* language : {"pl", "ang"}) {
        for (int i = 0; i < kSkinSlotCount; ++i) {
            const auto slot = static_cast<SkinSlot>(i);
            if (isBitmapSlot(slot) || (language == QLatin1String("ang") && !isLanguageSlot(slot))) {
                continue;
            }
            const QString entry = skinEntryName(slot, QString::fromLatin1(language));
            writer.addEntry(entry, builtinJpegData(entry.chopped(4)));
        }
    }
    for (const char* name : {"bmpslider", "bmpdown", "bmptop"}) {
        QFile file(builtinBitmapPath(QString::fromLatin1(name)));
        file.open(QIODevice::ReadOnly);
        writer.addEntry(QString::fromLatin1(name) + ".bmp", file.readAll());
    }
    return writer.toBytes().value_or(QByteArray());
}

void loadWholeSkin(benchmark::State& state) {
    PakArchive archive;
    archive.openData(fullSkinArchive(), QStringLiteral("full.skn"));
    const SkinPictures current = builtinSkinPictures(QStringLiteral("pl"));
    for (auto _ : state) {
        QString error;
        std::optional<SkinPictures> pictures =
            readSkinArchive(archive, current, SkinSlots::All, QStringLiteral("pl"), error);
        benchmark::DoNotOptimize(pictures);
    }
}
BENCHMARK(loadWholeSkin)->Unit(benchmark::kMillisecond);

// Every picture decoded, as once every window has been open.
void decodeAll(const SkinPictures& pictures) {
    for (const SkinPicture& picture : pictures.pictures) {
        benchmark::DoNotOptimize(picture.image().constBits());
    }
}

void loadAndDecodeWholeSkin(benchmark::State& state) {
    PakArchive archive;
    archive.openData(fullSkinArchive(), QStringLiteral("full.skn"));
    const SkinPictures current = builtinSkinPictures(QStringLiteral("pl"));
    for (auto _ : state) {
        QString error;
        std::optional<SkinPictures> pictures =
            readSkinArchive(archive, current, SkinSlots::All, QStringLiteral("pl"), error);
        decodeAll(*pictures);
    }
}
BENCHMARK(loadAndDecodeWholeSkin)->Unit(benchmark::kMillisecond);

void loadLanguagePictures(benchmark::State& state) {
    PakArchive archive;
    archive.openData(fullSkinArchive(), QStringLiteral("full.skn"));
    const SkinPictures current = builtinSkinPictures(QStringLiteral("pl"));
    for (auto _ : state) {
        QString error;
        std::optional<SkinPictures> pictures = readSkinArchive(
            archive, current, SkinSlots::LanguageOnly, QStringLiteral("ang"), error);
        benchmark::DoNotOptimize(pictures);
    }
}
BENCHMARK(loadLanguagePictures)->Unit(benchmark::kMillisecond);

void loadBuiltinSkin(benchmark::State& state) {
    for (auto _ : state) {
        SkinPictures pictures = builtinSkinPictures(QStringLiteral("pl"));
        decodeAll(pictures);
    }
}
BENCHMARK(loadBuiltinSkin)->Unit(benchmark::kMillisecond);

void readOneSkinRow(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.skn"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(fullSkinArchive());
    file.close();
    for (auto _ : state) {
        QString error;
        std::optional<SkinInfo> info = readSkinInfo(path, error);
        benchmark::DoNotOptimize(info);
    }
}
BENCHMARK(readOneSkinRow)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavora

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
