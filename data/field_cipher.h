#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

#include "data/block_cipher.h"

// The field cipher: every value of the package, players and statistics files
// is stored as the Base64 text of its Windows-1250 bytes enciphered block by
// block under one fixed key. Files written by any version can only be read
// back if each step is reproduced exactly.
namespace tavora {

// The built-in pass phrase the key is derived from; never read from a file.
inline constexpr char kFieldPassPhrase[] = "Lantra4096Q";

// The 16 key bytes: the phrase digest of the pass phrase.
QByteArray fieldKey();

// The block cipher under the field key, set up once per process.
const BlockCipher& fieldBlockCipher();

// Block layer. The n plain bytes become 8 * (n / 8 + 1) bytes: whole blocks
// as they are, then a last block holding the remaining n % 8 bytes with
// their count in its byte 7 (so there is always a last block).
QByteArray encipherBlocks(QByteArrayView plain);
// The inverse; bytes after the last whole block are ignored. No value when
// there is no whole block or the last block's count is above 7.
std::optional<QByteArray> decipherBlocks(QByteArrayView enciphered);

// Base64 as stored values use it. Every character must be '+'..'z'; those
// of that range outside the alphabet count 127; a '=' in the third place of
// a group ends it after one byte, in the fourth after two, and decoding goes
// on with the next group. No value when a character is refused or the length
// is not a multiple of four.
std::optional<QByteArray> decodeFieldBase64(QStringView text);
std::optional<QByteArray> decodeFieldBase64(QByteArrayView text);

// Plain bytes to stored text (ASCII) and back. decipherBytes gives no value
// for a stored text it cannot decipher.
QByteArray encipherBytes(QByteArrayView plain);
std::optional<QByteArray> decipherBytes(QByteArrayView stored);

// The two operations the file readers and writers use. encipherField never
// fails (characters Windows-1250 cannot hold are refused where the user types
// them, before they reach it). decipherField gives the empty text for
// anything it cannot decipher, so a missing or damaged value reads as empty.
QString encipherField(QStringView plain);
QString decipherField(QStringView stored);
// As decipherField, but no value when the stored text cannot be deciphered,
// for tools that must tell a damaged value from an empty one.
std::optional<QString> tryDecipherField(QStringView stored);

}  // namespace tavora
