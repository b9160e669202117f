#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

#include "pictures/jpeg_decoder.h"
#include "pictures/pak_archive.h"

// How the skin and piece-set loaders take entries out of an archive. They
// must tell an entry that is missing (a slot the author left out: keep the
// current picture) from one that is present but broken (the archive is
// faulty), so these answers keep the two apart.
namespace tavora {

struct PakEntryData {
    enum class Status { Read, Missing, Broken };
    Status status = Status::Missing;
    QByteArray data;  // the entry's bytes when Read
    QString error;    // why, when Missing or Broken
    bool read() const { return status == Status::Read; }
    bool missing() const { return status == Status::Missing; }
    bool broken() const { return status == Status::Broken; }
};

// The bytes of the entry named `name` (without regard to letter case; the
// first of duplicates).
PakEntryData readPakEntry(PakArchive& archive, QStringView name);

// The entry decoded as a JPEG picture. No value when the archive has no such
// entry; a failed JpegResult, its error naming the entry, when the entry
// cannot be read or is not a sound JPEG.
std::optional<JpegResult> readPakJpeg(PakArchive& archive, QStringView name);

// The entry's bytes, checked to decode (see checkJpeg) but not decoded, for
// a picture that is decoded only when it is shown.
struct CheckedJpeg {
    QByteArray data;  // the entry's bytes when sound
    QString error;    // empty when sound; otherwise why not, naming the entry
    bool ok() const { return error.isEmpty(); }
};

// The entry checked as a JPEG picture: no value when the archive has no such
// entry; an error as readPakJpeg gives it when the entry cannot be read or
// is not a sound JPEG.
std::optional<CheckedJpeg> readCheckedPakJpeg(PakArchive& archive, QStringView name);

}  // namespace tavora
