#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace tavora {

// Builds a PAK archive (see look/pak_format.h) from named byte arrays, for
// the authoring tools and the tests; the game itself only reads archives.
// The archive holds a 12-byte header, the entries' data in the order they
// were added, and the directory last.
class PakWriter {
public:
    // Adds an entry. Refused (false, errorString() says why) when the name is
    // empty, holds a NUL or a character Windows-1250 cannot hold, or takes
    // more than 120 bytes; or when the data is larger than an entry may be.
    // Duplicate names are kept, as the format allows; readers serve the first.
    bool addEntry(QStringView name, const QByteArray& data);

    int entryCount() const { return static_cast<int>(m_entries.size()); }

    // The whole archive in memory; no value when it would pass the format's
    // 2 GiB limit of 32-bit offsets.
    std::optional<QByteArray> toBytes();

    // Writes the archive atomically: a failed write leaves any earlier file of
    // that name as it was.
    bool save(const QString& path);

    QString errorString() const { return m_error; }

private:
    struct Entry {
        QByteArray name;  // Windows-1250
        QByteArray data;
    };
    std::optional<QByteArray> buildDirectoryAndHeader(QByteArray& header);

    std::vector<Entry> m_entries;
    QString m_error;
};

}  // namespace tavora
