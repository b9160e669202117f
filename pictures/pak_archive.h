#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tavora {

// One record of an archive's directory, as stored. Offset and size are not
// trusted: they are checked against the file when the entry is read.
struct PakEntry {
    QByteArray rawName;  // the stored Windows-1250 bytes, up to the first NUL
    QString name;        // the same name as program text
    int64_t offset = 0;
    int64_t size = 0;
};

// Reads a PAK archive (see look/pak_format.h): the header and directory at
// open, entry data on demand. The file is opened read-only, because installed
// skins and piece sets live in folders the user cannot write, and nothing is
// ever written to it.
//
// Every number in the file is checked against the file's real size before it
// is used; a fault gives a false or empty answer with errorString() saying
// why. Nothing throws. After a failed open() the reader is closed and has no
// entries, so every later lookup finds nothing.
class PakArchive {
public:
    PakArchive();
    ~PakArchive();
    PakArchive(PakArchive&&) noexcept;
    PakArchive& operator=(PakArchive&&) noexcept;
    PakArchive(const PakArchive&) = delete;
    PakArchive& operator=(const PakArchive&) = delete;

    // Opens the archive file read-only and reads its header and directory.
    // A zero-length file is an empty archive (left as it is). False when the
    // file cannot be opened, is not a regular file, does not start with
    // "QRVL", or its directory does not lie within the file.
    bool open(const QString& path);

    // The same for an archive held in memory; name is used in messages.
    bool openData(const QByteArray& data, const QString& name = QStringLiteral("archive"));

    void close();
    bool isOpen() const { return m_device != nullptr; }
    QString fileName() const { return m_fileName; }

    // The number of directory records: the directory size div 128 (a remainder
    // is ignored; a size below 128, a negative one included, means none).
    int entryCount() const { return static_cast<int>(m_entries.size()); }
    const std::vector<PakEntry>& entries() const { return m_entries; }

    // The index of the first record whose name equals `name` without regard
    // to letter case (compared on the Windows-1250 form, as the names are
    // stored), or -1. A name Windows-1250 cannot hold matches nothing.
    int indexOf(QStringView name) const;
    bool exists(QStringView name) const { return indexOf(name) >= 0; }

    // The data of record `index`, read from the file now. No value when the
    // index is out of range or the record's bytes do not lie within the file;
    // errorString() says why. An entry of size 0 gives an empty byte array.
    std::optional<QByteArray> readEntry(int index);

    // Whether record `index` exists and its bytes lie within the file, as
    // readEntry() checks before reading; errorString() says why not.
    bool checkEntry(int index);

    // readEntry() of the first record named `name`; no value when there is no
    // such entry (errorString() then says so) or it cannot be read.
    std::optional<QByteArray> getEntry(QStringView name);

    // Why the last open() or read failed.
    QString errorString() const { return m_error; }

private:
    bool openDevice(std::unique_ptr<QIODevice> device, const QString& name);
    bool readDirectory(int64_t directoryOffset, int64_t directorySize);
    bool fail(const QString& message);

    std::unique_ptr<QIODevice> m_device;
    QString m_fileName;
    std::vector<PakEntry> m_entries;
    // Upper-cased stored names, parallel to m_entries, for lookups.
    std::vector<QByteArray> m_keys;
    QString m_error;
};

}  // namespace tavora
