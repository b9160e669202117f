#include "look/archive_info.h"

#include "look/about_text.h"
#include "look/pak_loading.h"

namespace tavora {

std::optional<QStringList> readAboutLines(PakArchive& archive, QString& error) {
    const PakEntryData entry = readPakEntry(archive, QString::fromLatin1(kAboutEntry));
    if (!entry.read()) {
        error = archive.isOpen() ? entry.error : archive.errorString();
        return std::nullopt;
    }
    QStringList lines = aboutTextLines(entry.data);
    if (lines.isEmpty()) {
        error = QStringLiteral("%1: \"%2\" holds no line").arg(archive.fileName(), kAboutEntry);
        return std::nullopt;
    }
    return lines;
}

std::optional<RgbImage> readPreview(PakArchive& archive, QStringView entry, QString& error) {
    std::optional<JpegResult> preview = readPakJpeg(archive, entry);
    if (!preview) {
        return RgbImage();
    }
    if (!preview->ok()) {
        error = preview->error;
        return std::nullopt;
    }
    return std::move(preview->image);
}

}  // namespace tavora
