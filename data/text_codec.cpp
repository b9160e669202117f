/*
 * Converts between QString text and 8-bit Windows-1250 bytes through one 256-entry
 * byte-to-character table. It also derives two tables from that table, built once on first use:
 * the byte of each mapped code point, and the upper-case byte of each byte. Encoding, the
 * encodability check, case-insensitive comparison and hashing all go through the same
 * character-to-byte mapping, so a character without a byte is treated as '?' in every one of them.
 * Every conversion keeps one unit for one byte, so positions carry over between the forms.
 */
#include "data/text_codec.h"

#include <array>

namespace tavora {
namespace {

// Entry b is the UTF-16 unit that byte b decodes to; every byte value has an entry.
constexpr std::array<char16_t, 256> kToUnicode = {
    0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007, 0x0008, 0x0009, 0x000A, 0x000B,
    0x000C, 0x000D, 0x000E, 0x000F, 0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0016, 0x0017,
    0x0018, 0x0019, 0x001A, 0x001B, 0x001C, 0x001D, 0x001E, 0x001F, 0x0020, 0x0021, 0x0022, 0x0023,
    0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B,
    0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053,
    0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B,
    0x006C, 0x006D, 0x006E, 0x006F, 0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x007F, 0x20AC, 0x0081, 0x201A, 0x0083,
    0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122, 0x0161, 0x203A,
    0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB,
    0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103,
    0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171,
    0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Highest code point that has a Windows-1250 byte (the trade mark sign).
constexpr char16_t kHighestMapped = 0x2122;

// Both tables derive from kToUnicode; byteOf is indexed by code point up to kHighestMapped, with
// -1 where no byte decodes to that unit.
struct Tables {
    std::array<unsigned char, 256> upper{};
    std::array<int16_t, kHighestMapped + 1> byteOf{};
    Tables() {
        byteOf.fill(-1);
        for (int b = 0; b < 256; ++b) {
            // No entry of kToUnicode exceeds kHighestMapped, so this index stays in range.
            byteOf[kToUnicode[static_cast<size_t>(b)]] = static_cast<int16_t>(b);
        }
        for (int b = 0; b < 256; ++b) {
            // Each byte starts as its own capital, which non-letters keep.
            upper[static_cast<size_t>(b)] = static_cast<unsigned char>(b);
            const QChar c(kToUnicode[static_cast<size_t>(b)]);
            const QString capital = QString(c).toUpper();
            // Only a one-character capital that differs is taken, keeping one byte for one.
            // Example: byte 0x61 decodes to 'a', whose capital 'A' has byte 0x41, so upper[0x61]
            // becomes 0x41.
            if (capital.size() == 1 && capital.at(0) != c) {
                const char16_t code = capital.at(0).unicode();
                // A capital above kHighestMapped has no byte, and the byte then keeps itself.
                const int found = code <= kHighestMapped ? byteOf[code] : -1;
                if (found >= 0) {
                    upper[static_cast<size_t>(b)] = static_cast<unsigned char>(found);
                }
            }
        }
    }
};

// Built on the first call; the language runs a function-local static's initialization once, even
// with concurrent callers.
const Tables& tables() {
    static const Tables instance;
    return instance;
}

// The byte of a character, or -1 when Windows-1250 has none.
int byteOf(char16_t c) {
    // ASCII units are their own bytes, so no table is needed and none is built here.
    if (c < 0x80) {
        return c;
    }
    return c <= kHighestMapped ? tables().byteOf[c] : -1;
}

}  // namespace

QChar windows1250ToChar(unsigned char byte) {
    return QChar(kToUnicode[byte]);
}

QString fromWindows1250(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // The cast keeps bytes above 0x7F from giving a negative index.
        out[i] = QChar(kToUnicode[static_cast<unsigned char>(bytes[i])]);
    }
    return text;
}

QByteArray toWindows1250(QStringView text) {
    // One byte per UTF-16 unit: both halves of a surrogate pair lie above kHighestMapped, so a
    // character outside the basic plane becomes two '?' bytes.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = byteOf(text[i].unicode());
        bytes[i] = static_cast<char>(b < 0 ? '?' : b);
    }
    return bytes;
}

bool isWindows1250Encodable(QStringView text) {
    for (QChar c : text) {
        if (byteOf(c.unicode()) < 0) {
            return false;
        }
    }
    return true;
}

unsigned char upperWindows1250(unsigned char byte) {
    return tables().upper[byte];
}

QByteArray upperWindows1250(QByteArrayView bytes) {
    QByteArray result(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        result[i] = static_cast<char>(upperWindows1250(static_cast<unsigned char>(bytes[i])));
    }
    return result;
}

bool equalsNoCase(QStringView a, QStringView b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Identical units match without any lookup.
        if (a[i] == b[i]) {
            continue;
        }
        const int x = byteOf(a[i].unicode());
        const int y = byteOf(b[i].unicode());
        // Example: 'a' and 'A' give 0x61 and 0x41, both upper-casing to 0x41; two different units
        // without a byte both become '?' and match.
        const unsigned char ux = upperWindows1250(static_cast<unsigned char>(x < 0 ? '?' : x));
        const unsigned char uy = upperWindows1250(static_cast<unsigned char>(y < 0 ? '?' : y));
        if (ux != uy) {
            return false;
        }
    }
    return true;
}

QString upperThroughWindows1250(QStringView text) {
    return fromWindows1250(upperWindows1250(toWindows1250(text)));
}

size_t hashNoCase(QStringView text) {
    // FNV-1a over the upper-cased Windows-1250 bytes, '?' for a character
    // the code page cannot hold, exactly as equalsNoCase compares them.
    const Tables& t = tables();
    // The 64-bit FNV-1a offset basis, used with its prime below.
    uint64_t hash = 14695981039346656037ULL;
    for (QChar c : text) {
        const char16_t code = c.unicode();
        // The mapping of byteOf, written out over the table reference already held.
        int b = code < 0x80 ? code : (code <= kHighestMapped ? t.byteOf[code] : -1);
        if (b < 0) {
            b = '?';
        }
        hash = (hash ^ t.upper[static_cast<size_t>(b)]) * 1099511628211ULL;
    }
    // FNV leaves the low bits poorly mixed; tables index by them.
    hash ^= hash >> 33;
    // The multiply spreads the high bits, and the second shift-xor folds them into the low bits
    // used for indexing.
    hash *= 0xFF51AFD7ED558CCDULL;
    hash ^= hash >> 33;
    return static_cast<size_t>(hash);
}

}  // namespace tavora
