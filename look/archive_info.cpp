/*
 * Reads the parts that skin and piece-set archives share for listing: the "about.txt" lines and an
 * optional JPEG preview. A preview is only checked at listing time and is stored as raw data;
 * decodePreview decodes it later and cuts it to the largest area the settings window draws.
 */
#include "look/archive_info.h"

#include <algorithm>
#include <span>

#include "data/about_text.h"
#include "pictures/jpeg_decoder.h"
#include "pictures/pak_loading.h"

namespace tavora {

std::optional<QStringList> readAboutLines(PakArchive& archive, QString& error) {
    const int index = archive.indexOf(QString::fromLatin1(kAboutEntry));
    // The size is read from the archive's entry table, so an oversized entry is refused before any
    // of it is loaded.
    if (index >= 0 && archive.entries()[static_cast<size_t>(index)].size > kMaxAboutSize) {
        error = QStringLiteral("%1: \"%2\" is larger than %3 bytes")
                    .arg(archive.fileName(), kAboutEntry)
                    .arg(kMaxAboutSize);
        return std::nullopt;
    }
    const PakEntryData entry = readPakEntry(archive, QString::fromLatin1(kAboutEntry));
    if (!entry.read()) {
        // When the archive has been closed, its own error string explains the failure better than
        // the entry's error.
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

std::optional<QByteArray> readPreview(PakArchive& archive, QStringView entry, QString& error) {
    std::optional<CheckedJpeg> preview = readCheckedPakJpeg(archive, entry);
    // No checked result is treated like a missing preview: empty data and no error, unlike a
    // preview that is there but broken.
    if (!preview) {
        return QByteArray();
    }
    if (!preview->ok()) {
        error = preview->error;
        return std::nullopt;
    }
    return std::move(preview->data);
}

RgbImage decodePreview(const QByteArray& jpeg) {
    if (jpeg.isEmpty()) {
        return {};
    }
    JpegResult preview = decodeJpeg(std::span(reinterpret_cast<const uint8_t*>(jpeg.constData()),
                                              static_cast<size_t>(jpeg.size())));
    // For example, a 1600 x 300 preview becomes 1200 x 300, and an 800 x 600 one becomes 800 x
    // 400.
    return topLeftPart(std::move(preview.image), kMaxPreviewWidth, kMaxPreviewHeight);
}

RgbImage topLeftPart(RgbImage picture, int maxWidth, int maxHeight) {
    if (picture.width() <= maxWidth && picture.height() <= maxHeight) {
        return picture;
    }
    RgbImage part(std::min(picture.width(), maxWidth), std::min(picture.height(), maxHeight));
    part.blit(picture, 0, 0, part.width(), part.height(), 0, 0);
    return part;
}

}  // namespace tavora
