#include "pictures/pak_loading.h"

#include <cstdint>
#include <span>

namespace tavora {

PakEntryData readPakEntry(PakArchive& archive, QStringView name) {
    PakEntryData result;
    const int index = archive.indexOf(name);
    if (index < 0) {
        result.status = PakEntryData::Status::Missing;
        result.error = QStringLiteral("%1: no entry \"%2\"").arg(archive.fileName(), name);
        return result;
    }
    std::optional<QByteArray> data = archive.readEntry(index);
    if (!data) {
        result.status = PakEntryData::Status::Broken;
        result.error = archive.errorString();
        return result;
    }
    result.status = PakEntryData::Status::Read;
    result.data = std::move(*data);
    return result;
}

std::optional<JpegResult> readPakJpeg(PakArchive& archive, QStringView name) {
    const PakEntryData entry = readPakEntry(archive, name);
    if (entry.missing()) {
        return std::nullopt;
    }
    if (entry.broken()) {
        return JpegResult{{}, entry.error};
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(entry.data.constData());
    JpegResult result = decodeJpeg(std::span(bytes, static_cast<size_t>(entry.data.size())));
    if (!result.ok()) {
        result.error = QStringLiteral("%1: entry \"%2\" is no sound JPEG picture: %3")
                           .arg(archive.fileName(), name, result.error);
    }
    return result;
}

}  // namespace tavora
