#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "tools/artgen/art_style.h"

// The named sets of pictures the generator writes, with their file names.
namespace tavora::artgen {

struct NamedFile {
    QString name;     // relative path; the extension decides the format (.jpg, .bmp, .txt)
    QImage image;     // for pictures
    QByteArray text;  // for text files
};

// The program's built-in resources: pictures/NAME.jpg and bitmaps/NAME.bmp.
std::vector<NamedFile> builtinFiles();
// The entries of a skin archive, flat, with its about.txt.
std::vector<NamedFile> skinFiles(const Palette& palette);
// The entries of the "Kamienie" piece-set archive, with its about.txt.
std::vector<NamedFile> stoneSetFiles();
// The entries of the "Wzory" piece-set archive, with its about.txt.
std::vector<NamedFile> patternSetFiles();

// Writes every file under a folder, creating sub-folders; false with a reason.
bool writeFiles(const QString& folder, const std::vector<NamedFile>& files, QString* error);

// The "Kolor" value of a skin: $BBGGRR in hexadecimal (the 0x00BBGGRR form).
QString skinColourValue(const QColor& colour);

}  // namespace tavora::artgen
