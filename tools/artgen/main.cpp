// tavora-artgen: draws the program's built-in artwork, the shipped extra
// skin and piece set, and preview sheets, all from code.
//
//   tavora-artgen builtin DIR        DIR/pictures/*.jpg and DIR/bitmaps/*.bmp
//   tavora-artgen skin NAME DIR      entries of a skin archive (black, ivory,
//                                    kontrast)
//   tavora-artgen pieces NAME DIR    entries of a piece-set archive (kamienie,
//                                    wzory)
//   tavora-artgen preview DIR        PNG sheets for checking the art by eye
//   tavora-artgen all SOURCE_DIR     resources/, content/skins/ivory and
//                                    kontrast, content/puzzles/kamienie and
//                                    wzory of a source tree

#include <QDir>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

#include "tools/artgen/art_style.h"
#include "tools/artgen/picture_sets.h"
#include "tools/artgen/preview.h"

namespace {

using namespace tavora::artgen;

constexpr const char* kUsage =
    "usage: tavora-artgen builtin DIR\n"
    "       tavora-artgen skin black|ivory|kontrast DIR\n"
    "       tavora-artgen pieces kamienie|wzory DIR\n"
    "       tavora-artgen preview DIR\n"
    "       tavora-artgen all SOURCE_DIR\n";

int fail(const QString& message) {
    std::fprintf(stderr, "tavora-artgen: %s\n", qPrintable(message));
    return 1;
}

const Palette* paletteNamed(const QString& name) {
    if (name.compare(QLatin1String("black"), Qt::CaseInsensitive) == 0) {
        return &blackPalette();
    }
    if (name.compare(QLatin1String("ivory"), Qt::CaseInsensitive) == 0) {
        return &ivoryPalette();
    }
    if (name.compare(QLatin1String("kontrast"), Qt::CaseInsensitive) == 0) {
        return &contrastPalette();
    }
    return nullptr;
}

// The files of a shipped piece set by its folder's name; empty for none.
std::vector<NamedFile> pieceSetNamed(const QString& name) {
    if (name.compare(QLatin1String("kamienie"), Qt::CaseInsensitive) == 0) {
        return stoneSetFiles();
    }
    if (name.compare(QLatin1String("wzory"), Qt::CaseInsensitive) == 0) {
        return patternSetFiles();
    }
    return {};
}

int run(const QStringList& args) {
    QString error;
    if (!haveArtFont(&error)) {
        return fail(error);
    }
    const QString command = args.value(0);
    bool ok = false;
    if (command == QLatin1String("builtin") && args.size() == 2) {
        ok = writeFiles(args[1], builtinFiles(), &error);
    } else if (command == QLatin1String("skin") && args.size() == 3) {
        const Palette* palette = paletteNamed(args[1]);
        if (palette == nullptr) {
            return fail(QStringLiteral("unknown skin %1 (black, ivory, kontrast)").arg(args[1]));
        }
        ok = writeFiles(args[2], skinFiles(*palette), &error);
    } else if (command == QLatin1String("pieces") && args.size() == 3) {
        const std::vector<NamedFile> files = pieceSetNamed(args[1]);
        if (files.empty()) {
            return fail(QStringLiteral("unknown piece set %1 (kamienie, wzory)").arg(args[1]));
        }
        ok = writeFiles(args[2], files, &error);
    } else if (command == QLatin1String("preview") && args.size() == 2) {
        ok = writePreviews(args[1], &error);
    } else if (command == QLatin1String("all") && args.size() == 2) {
        const QDir source(args[1]);
        ok = writeFiles(source.filePath(QStringLiteral("resources")), builtinFiles(), &error) &&
             writeFiles(source.filePath(QStringLiteral("content/skins/ivory")),
                        skinFiles(ivoryPalette()), &error) &&
             writeFiles(source.filePath(QStringLiteral("content/skins/kontrast")),
                        skinFiles(contrastPalette()), &error) &&
             writeFiles(source.filePath(QStringLiteral("content/puzzles/kamienie")),
                        stoneSetFiles(), &error) &&
             writeFiles(source.filePath(QStringLiteral("content/puzzles/wzory")), patternSetFiles(),
                        &error);
    } else {
        std::fputs(kUsage, stderr);
        return 2;
    }
    return ok ? 0 : fail(error);
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QStringList args = QGuiApplication::arguments();
    args.removeFirst();
    return run(args);
}
