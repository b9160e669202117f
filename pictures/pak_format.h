#pragma once

#include <QByteArray>
#include <cstdint>

// The layout of a PAK archive, shared by its reader and its writer.
//
//   header (12 bytes)   magic "QRVL", int32 directory offset, int32 directory size
//   entry data          the stored files' bytes, unchanged, anywhere in the file
//   directory           128-byte records: 120-byte name, int32 offset, int32 size
//
// Integers are 32-bit little-endian and signed. A name is 8-bit Windows-1250
// text that ends at its first NUL byte or fills all 120 bytes. Skins (*.skn)
// and piece sets (*.puz) are such archives.
namespace tavora::pak {

inline constexpr char kMagic[] = "QRVL";
inline constexpr int kHeaderSize = 12;
inline constexpr int kRecordSize = 128;
inline constexpr int kNameSize = 120;
// Where the directory of a fresh, empty archive starts: right after the header.
inline constexpr int kEmptyDirectoryOffset = kHeaderSize;

// Limits of what we agree to read or write. A skin holds about twenty pictures
// of a few hundred kilobytes; these bounds are far beyond any real archive and
// keep a hostile (or sparse) file from making us allocate gigabytes.
inline constexpr int kMaxEntries = 65536;
inline constexpr int64_t kMaxEntrySize = 256LL * 1024 * 1024;

inline int32_t readInt32(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                static_cast<uint32_t>(b[2]) << 16 |
                                static_cast<uint32_t>(b[3]) << 24);
}

inline void appendInt32(QByteArray& out, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.append(static_cast<char>((v >> shift) & 0xFF));
    }
}

}  // namespace tavora::pak
