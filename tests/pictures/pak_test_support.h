/*
 * Helpers that build archives with PakWriter and locate and patch the little-endian int32 fields
 * in them. The header holds the directory offset at byte 4 and the size at byte 8, and each
 * directory record is 128 bytes with the entry offset at +120 and the size at +124.
 */
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include "pictures/pak_writer.h"

namespace tavora::test {

// Byte positions in an archive the writer made: header, then the data in
// order, then the directory.
inline constexpr int kDirOffsetAt = 4;
inline constexpr int kDirSizeAt = 8;

// Reads four bytes least significant first: 0C 00 00 00 gives 12 and FF FF FF FF gives -1.
inline int32_t int32At(const QByteArray& bytes, qsizetype at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return static_cast<int32_t>(v);
}

inline void setInt32(QByteArray& bytes, qsizetype at, int32_t value) {
    // Casting to unsigned first gives the two's-complement bytes of a negative value, so -1 is
    // written as FF FF FF FF.
    const auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
}

// Where the offset and size fields of directory record `index` lie.
inline qsizetype recordAt(const QByteArray& bytes, int index) {
    // Uses the directory offset currently in the bytes, so it points at real records only while
    // that field is intact.
    return int32At(bytes, kDirOffsetAt) + qsizetype{index} * 128;
}
inline qsizetype entryOffsetAt(const QByteArray& bytes, int index) {
    return recordAt(bytes, index) + 120;
}
inline qsizetype entrySizeAt(const QByteArray& bytes, int index) {
    return recordAt(bytes, index) + 124;
}

inline QByteArray buildPak(const std::vector<std::pair<QString, QByteArray>>& entries) {
    PakWriter writer;
    for (const auto& [name, data] : entries) {
        EXPECT_TRUE(writer.addEntry(name, data)) << writer.errorString().toStdString();
    }
    // A writer that cannot build its bytes yields an empty array, which no archive test opens
    // successfully.
    return writer.toBytes().value_or(QByteArray());
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

}  // namespace tavora::test
