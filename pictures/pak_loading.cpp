/*
 * Turns archive lookups into three-way answers so the loaders can tell an absent entry from a
 * faulty one. readPakEntry looks the name up first and only then reads the entry. The two JPEG
 * readers build on it: they return no value for Missing and pass a Broken entry's error through.
 * Otherwise readCheckedPakJpeg checks the bytes with checkJpeg and readPakJpeg decodes them with
 * decodeJpeg, and any JPEG reason is rewritten to name the archive and the entry.
 */
#include "pictures/pak_loading.h"

#include <cstdint>
#include <span>

namespace tavora {

PakEntryData readPakEntry(PakArchive& archive, QStringView name) {
    PakEntryData result;
    const int index = archive.indexOf(name);
    // A negative index means no entry of that name. Missing still gets an error text, though both
    // JPEG readers turn Missing into no value and drop it.
    if (index < 0) {
        result.status = PakEntryData::Status::Missing;
        result.error = QStringLiteral("%1: no entry \"%2\"").arg(archive.fileName(), name);
        return result;
    }
    std::optional<QByteArray> data = archive.readEntry(index);
    // A present entry that cannot be read is Broken and carries the archive's own error string.
    if (!data) {
        result.status = PakEntryData::Status::Broken;
        result.error = archive.errorString();
        return result;
    }
    result.status = PakEntryData::Status::Read;
    result.data = std::move(*data);
    return result;
}

namespace {

QString faultyJpegMessage(const PakArchive& archive, QStringView name, const QString& reason) {
    return QStringLiteral("%1: entry \"%2\" is no sound JPEG picture: %3")
        .arg(archive.fileName(), name, reason);
}

// Views the array's bytes as unsigned without copying; the span is valid only while data lives
// unchanged.
std::span<const uint8_t> bytesOf(const QByteArray& data) {
    return std::span(reinterpret_cast<const uint8_t*>(data.constData()),
                     static_cast<size_t>(data.size()));
}

}  // namespace

std::optional<CheckedJpeg> readCheckedPakJpeg(PakArchive& archive, QStringView name) {
    PakEntryData entry = readPakEntry(archive, name);
    if (entry.missing()) {
        return std::nullopt;
    }
    if (entry.broken()) {
        return CheckedJpeg{{}, entry.error};
    }
    const QString reason = checkJpeg(bytesOf(entry.data));
    if (!reason.isEmpty()) {
        return CheckedJpeg{{}, faultyJpegMessage(archive, name, reason)};
    }
    return CheckedJpeg{std::move(entry.data), {}};
}

std::optional<JpegResult> readPakJpeg(PakArchive& archive, QStringView name) {
    const PakEntryData entry = readPakEntry(archive, name);
    if (entry.missing()) {
        return std::nullopt;
    }
    if (entry.broken()) {
        return JpegResult{{}, entry.error};
    }
    // The decoder's own reason ends up at the tail of the longer message: archive: entry "name" is
    // no sound JPEG picture: reason.
    JpegResult result = decodeJpeg(bytesOf(entry.data));
    if (!result.ok()) {
        result.error = faultyJpegMessage(archive, name, result.error);
    }
    return result;
}

}  // namespace tavora
