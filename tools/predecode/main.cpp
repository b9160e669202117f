// Decodes built-in JPEGs with the game's own decoder at build time and writes
// their pixels as a C++ source of constant data, so that the game shows them
// without decoding them at every start:
//
//   tavora-predecode OUTPUT.cpp NAME=PICTURE.jpg [NAME=PICTURE.jpg...]
#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <cstdio>
#include <span>
#include <string>

#include "pictures/jpeg_decoder.h"

namespace {

// The bytes as one string literal of octal escapes, a row of the source per
// 32 bytes (adjacent literals join). Octal escapes have a fixed length, so a
// digit that follows never joins one.
std::string literalOf(const uint8_t* bytes, size_t size) {
    std::string text;
    text.reserve(size * 4 + size / 8 + 8);
    char escape[5];
    for (size_t i = 0; i < size; ++i) {
        if (i % 32 == 0) {
            text.append(i == 0 ? "    \"" : "\"\n    \"");
        }
        std::snprintf(escape, sizeof escape, "\\%03o", static_cast<unsigned>(bytes[i]));
        text.append(escape);
    }
    text.append("\"");
    return text;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp NAME=PICTURE.jpg...\n", argv[0]);
        return 2;
    }
    std::string source =
        "// Made by tavora-predecode from the built-in JPEGs at build time.\n"
        "#include \"look/predecoded_pictures.h\"\n\n"
        "namespace tavora {\nnamespace {\n\n";
    std::string table;
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            std::fprintf(stderr, "expected NAME=PICTURE.jpg, got %s\n", argv[i]);
            return 2;
        }
        const QString name = argument.left(equals);
        QFile file(argument.mid(equals + 1));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
            return 1;
        }
        const QByteArray data = file.readAll();
        const tavora::JpegResult decoded = tavora::decodeJpeg(std::span(
            reinterpret_cast<const uint8_t*>(data.constData()), static_cast<size_t>(data.size())));
        if (!decoded.ok()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(file.fileName()),
                         qPrintable(decoded.error));
            return 1;
        }
        const tavora::RgbImage& image = decoded.image;
        const std::string pixels = "kPixels" + std::to_string(i - 2);
        source += "const char " + pixels + "[] =\n" +
                  literalOf(image.bits(), image.pixels().size()) + ";\n\n";
        table += "    {\"" + name.toStdString() + "\", " + std::to_string(image.width()) + ", " +
                 std::to_string(image.height()) + ", " + pixels + "},\n";
    }
    source += "}  // namespace\n\nconst PredecodedPicture kPredecodedPictures[] = {\n" + table +
              "};\nconst size_t kPredecodedPictureCount = " + std::to_string(argc - 2) +
              ";\n\n}  // namespace tavora\n";

    QSaveFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly) ||
        output.write(source.data(), static_cast<qint64>(source.size())) !=
            static_cast<qint64>(source.size()) ||
        !output.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
