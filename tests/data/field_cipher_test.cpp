/*
 * Checks the field cipher from the bottom up. The phrase digest yields the 16-byte field key, and
 * the 8-byte block cipher is built on that key. The storage format splits a value into blocks,
 * ends it with a counted last block and keeps the result as Base64 text, and stored values are
 * read back through a lenient Base64 decoder. Known vectors pin the exact output, round trips with
 * fixed seeds cover arbitrary bytes, and damaged texts must read as empty or as no value.
 * storedBlocks enciphers raw blocks with the shared cipher, so tests can build last blocks that
 * the encoder itself never produces.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "data/block_cipher.h"
#include "data/field_cipher.h"
#include "data/phrase_digest.h"

namespace tavora {
namespace {

QByteArray hex(const char* digits) {
    return QByteArray::fromHex(digits);
}

// Every byte value once, in order, so a round trip meets each one, including the zeros and small
// values that also appear as padding and counts.
QByteArray allByteValues() {
    QByteArray bytes(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b) {
        bytes[b] = static_cast<char>(b);
    }
    return bytes;
}

// Seeding with the caller's value makes every run draw the same bytes, so a failure at one size
// reproduces.
QByteArray randomBytes(qsizetype size, quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& b : bytes) {
        b = static_cast<char>(random.bounded(256));
    }
    return bytes;
}

// The stored text of raw 8-byte blocks, as a damaged file could hold them.
QString storedBlocks(const QByteArray& plainBlocks) {
    // Callers pass a whole number of 8-byte blocks. Each block is enciphered in place on its own
    // and no count block is added, so the last block carries whatever count byte the caller put
    // there.
    QByteArray enciphered = plainBlocks;
    for (qsizetype offset = 0; offset < enciphered.size(); offset += 8) {
        fieldBlockCipher().encipherBlock(
            std::span<uint8_t, 8>(reinterpret_cast<uint8_t*>(enciphered.data() + offset), 8));
    }
    return QString::fromLatin1(enciphered.toBase64());
}

TEST(PhraseDigest, MatchesKnownVectors) {
    // The first is the published vector; the others were computed with an
    // independent implementation, and the 8- and 16-byte inputs fail unless a
    // whole group of padding is added when the input fills its last group.
    struct Case {
        QByteArray input;
        QByteArray digest;
    };
    const Case cases[] = {
        {"abc", hex("2aa17baa76a4c4cd4b73a5f934b4cc1a")},
        {"", hex("0bd132aa831c56ac1f92e61084a342d2")},
        {"12345678", hex("b71bccfc7a8c64aae7e3b7c6716ad7d6")},
        {"0123456789abcdef", hex("b0141fa9015030642846394efe181b3d")},
        {kFieldPassPhrase, hex("0cff350f33bbe0cbd18d19fe62bb63b4")},
    };
    for (const Case& c : cases) {
        // Hex forms are compared so that a failure prints readable digests, and the input is
        // printed as the case label.
        EXPECT_EQ(phraseDigest(c.input, 16).toHex(), c.digest.toHex()) << c.input.constData();
    }
    // The field key is the 16-byte digest of the pass phrase, the fifth case above.
    EXPECT_EQ(fieldKey(), cases[4].digest);
}

TEST(PhraseDigest, AnswersAtMostTheWholeState) {
    // A shorter answer is the leading part of a longer one: these 4 bytes are the first 4 of the
    // 16-byte digest of "abc" above.
    EXPECT_EQ(phraseDigest("abc", 4), hex("2aa17baa"));
    // Requests beyond the 256-byte state are cut to 256, and a negative length gives an empty
    // result.
    EXPECT_EQ(phraseDigest("abc", 1000).size(), 256);
    EXPECT_TRUE(phraseDigest("abc", -1).isEmpty());
}

TEST(FieldCipher, MatchesKnownStoredTexts) {
    // Computed with an independent implementation of the format.
    struct Case {
        QString plain;
        QString stored;
    };
    const Case cases[] = {
        {QString(), QStringLiteral("8NvgZbPt1RE=")},
        {QStringLiteral("a"), QStringLiteral("kdvgZbPt1RA=")},
        {QStringLiteral("Zażółć"), QStringLiteral("qrpflgAL1Rc=")},
        {QStringLiteral("12345678"), QStringLiteral("wenTUYbb4inw2+Bls+3VEQ==")},
        {QStringLiteral("Jan Kowalski"), QStringLiteral("urqORfiConCcqIsMs+3VFQ==")},
        {QStringLiteral("kkabbccddk"), QStringLiteral("m7CBB9GOtnWUsOBls+3VEw==")},
    };
    // Each stored text must come out of the encoder exactly and read back through both readers.
    // Even the empty value stores one block, which is 12 Base64 characters.
    for (const Case& c : cases) {
        EXPECT_EQ(encipherField(c.plain), c.stored) << c.plain.toStdString();
        EXPECT_EQ(decipherField(c.stored), c.plain) << c.plain.toStdString();
        EXPECT_EQ(tryDecipherField(c.stored), c.plain) << c.plain.toStdString();
    }
}

TEST(FieldCipher, StoredLengthFollowsTheBlockCount) {
    for (int n = 0; n <= 40; ++n) {
        // n bytes need n / 8 + 1 blocks, because the last block always holds the count. Base64 of
        // 8 * blocks bytes takes 4 * ceil(8 * blocks / 3) characters. For n = 7 that is 1 block, 8
        // bytes and 4 * 3 = 12 characters; for n = 8 it is 2 blocks, 16 bytes and 4 * 6 = 24.
        const int blocks = n / 8 + 1;
        const int expected = 4 * ((8 * blocks + 2) / 3);
        EXPECT_EQ(encipherBytes(QByteArray(n, 'x')).size(), expected) << n;
    }
    EXPECT_EQ(encipherField(u"").size(), 12);
    // A single 8-byte block leaves a partial Base64 group, so the text ends in padding.
    EXPECT_TRUE(encipherField(u"").endsWith(u'='));
    EXPECT_EQ(encipherField(u"1234567").size(), 12);
    EXPECT_EQ(encipherField(u"12345678").size(), 24);
}

TEST(FieldCipher, AlwaysEndsWithACountedLastBlock) {
    // An empty value is one block of zeros; 8 bytes are a full block and a
    // last block that holds no data and a count of 0; 9 bytes count 1.
    struct Case {
        QByteArray plain;
        QByteArray blocks;
    };
    const Case cases[] = {
        {"", QByteArray(8, '\0')},
        {"ABCDEFGH", QByteArray("ABCDEFGH") + QByteArray(8, '\0')},
        {"ABCDEFGHI", QByteArray("ABCDEFGHI") + QByteArray(6, '\0') + '\x01'},
        {"abc", QByteArray("abc") + QByteArray(4, '\0') + '\x03'},
    };
    for (const Case& c : cases) {
        // Comparing with storedBlocks pins the exact plain blocks before encipherment, with the
        // count in the last byte of the last block.
        EXPECT_EQ(QString::fromLatin1(encipherBytes(c.plain)), storedBlocks(c.blocks))
            << c.plain.constData();
    }
}

TEST(FieldCipher, RoundTripsAnyBytes) {
    // Eight zeros and eight 7s fill a block with bytes that could pass for padding or counts, yet
    // they must come back whole.
    std::vector<QByteArray> values = {
        QByteArray(),           QByteArray("1234567"),
        QByteArray("12345678"), QByteArray("123456789"),
        QByteArray(8, '\0'),    QByteArray("\x07\x07\x07\x07\x07\x07\x07\x07", 8),
        allByteValues(),
    };
    // Sizes 0 to 300 cross many block boundaries, and each size seeds its own bytes.
    for (int n = 0; n <= 300; ++n) {
        values.push_back(randomBytes(n, static_cast<quint32>(n)));
    }
    for (const QByteArray& value : values) {
        const QByteArray stored = encipherBytes(value);
        const std::optional<QByteArray> back = decipherBytes(stored);
        // ASSERT stops at the first value that fails to decipher, because dereferencing the empty
        // optional below would be undefined.
        ASSERT_TRUE(back.has_value()) << value.size();
        EXPECT_EQ(*back, value) << value.size();
    }
}

TEST(FieldCipher, RoundTripsPolishText) {
    const QString texts[] = {
        QStringLiteral("Zażółć gęślą jaźń"),
        QStringLiteral("ZAŻÓŁĆ GĘŚLĄ JAŹŃ"),
        QStringLiteral("Łódź, 15.03.2012"),
        QStringLiteral("€ „cudzysłów” – …"),
    };
    for (const QString& text : texts) {
        // Characters outside Latin-1, typographic quotes and dashes must survive the text-to-bytes
        // step in both directions.
        EXPECT_EQ(decipherField(encipherField(text)), text) << text.toStdString();
    }
}

TEST(FieldCipher, EqualBlocksEncipherEquallyWherever) {
    // No chaining: a block enciphers the same at any place of any value.
    const QByteArray block("Tavora!!");
    // Three equal blocks make 24 bytes, and the count block brings them to 32. In the second value
    // the block sits at bytes 8 to 15, after one full block.
    const QByteArray thrice = QByteArray::fromBase64(encipherBytes(block + block + block));
    const QByteArray second = QByteArray::fromBase64(encipherBytes("12345678" + block + "tail"));
    ASSERT_EQ(thrice.size(), 32);
    EXPECT_EQ(thrice.sliced(0, 8), thrice.sliced(8, 8));
    EXPECT_EQ(thrice.sliced(8, 8), thrice.sliced(16, 8));
    // The block gives the same ciphertext as at offset 0 of the other value, so its place and its
    // neighbours do not affect it.
    EXPECT_EQ(second.sliced(8, 8), thrice.sliced(0, 8));
}

TEST(FieldCipher, DamagedStoredTextsReadAsEmpty) {
    const QString good = encipherField(u"Plansza");
    ASSERT_EQ(decipherField(good), QStringLiteral("Plansza"));
    struct Case {
        const char* why;
        QString stored;
    };
    // Each case breaks one rule a stored text must keep: only Base64 characters, a length that is
    // a multiple of four, whole 8-byte blocks, and a last-block count below 8. The wide-character
    // case checks that a QString is not cut down to its low bytes before the check.
    const Case cases[] = {
        {"empty", QString()},
        {"a space", good.left(4) + u' ' + good.mid(5)},
        {"a line break", good.left(4) + u'\n' + good.mid(5)},
        {"a character above z", good.left(4) + u'{' + good.mid(5)},
        {"a character below +", good.left(4) + u'*' + good.mid(5)},
        {"a NUL", good.left(4) + QChar(0) + good.mid(5)},
        {"a wide character whose low byte is a letter", good.left(4) + QChar(0x0141) + good.mid(5)},
        {"4 characters (3 bytes)", QStringLiteral("QUJD")},
        {"8 characters (6 bytes)", QStringLiteral("QUJDREVG")},
        {"a length not a multiple of four", good.chopped(1)},
        {"one character too many", good + u'A'},
        {"a last block counting 8", storedBlocks(QByteArray("ABCDEFG") + QByteArray(1, '\x08'))},
        {"a last block counting 255",
         storedBlocks(QByteArray(8, 'A') + QByteArray("ABCDEFG") + QByteArray(1, '\xFF'))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decipherField(c.stored), QString()) << c.why;
        EXPECT_FALSE(tryDecipherField(c.stored).has_value()) << c.why;
        // Only texts whose Latin-1 and UTF-8 bytes agree go to the byte reader as well, so it sees
        // the same characters; this leaves out the wide-character case.
        if (c.stored.toLatin1() == c.stored.toUtf8()) {  // the same text as bytes
            EXPECT_FALSE(decipherBytes(c.stored.toLatin1()).has_value()) << c.why;
        }
    }
}

TEST(FieldCipher, TwelveDecodedBytesDecipherFromTheFirstEightOnly) {
    const QByteArray enciphered = QByteArray::fromBase64(encipherBytes("abc"));
    ASSERT_EQ(enciphered.size(), 8);
    // One block for "abc" is 8 bytes, and 4 more make 12 bytes, or 16 characters. The test expects
    // the trailing 4 bytes, too few for a block, to be dropped, and the first block's count of 3
    // to give the value.
    const QString stored = QString::fromLatin1((enciphered + "WXYZ").toBase64());
    ASSERT_EQ(stored.size(), 16);
    EXPECT_EQ(decipherField(stored), QStringLiteral("abc"));
}

TEST(FieldBase64, DecodesGroupsAsStoredValuesDo) {
    struct Case {
        const char* text;
        std::optional<QByteArray> bytes;
    };
    // The expected bytes show the 127 placed unmasked in its 6-bit slot. In "A_AA" it becomes 127
    // << 12 = 0x7F000, bytes 07 F0 00, with its top bit spilling into the first slot. In "-AAA" it
    // becomes 127 << 18, whose top bit falls outside the 24 bits, leaving FC 00 00.
    const Case cases[] = {
        {"", QByteArray()},
        {"QUJD", QByteArray("ABC")},
        {"QUI=", QByteArray("AB")},
        {"QQ==", QByteArray("A")},
        // A third "=" ends the group after one byte whatever the fourth is.
        {"QQ=D", QByteArray("A")},
        // A group that ended early does not end the text.
        {"QQ==QUJD", QByteArray("AABC")},
        // Codes between '+' and 'z' outside the alphabet count 127.
        {"-AAA", QByteArray("\xFC\x00\x00", 3)},
        {"A_AA", QByteArray("\x07\xF0\x00", 3)},
        {"AA=A", QByteArray("\x00", 1)},
        // "=" in the first two places is just a 127.
        {"==AA", QByteArray("\xFF\xF0\x00", 3)},
        {"+/+/", QByteArray("\xFB\xFF\xBF", 3)},
        {"QUJ", std::nullopt},
        {"QU D", std::nullopt},
        {"QUJ{", std::nullopt},
        {"QUJ*", std::nullopt},
    };
    for (const Case& c : cases) {
        // Each text is decoded both as bytes and as a QString, and both results must equal the
        // expected bytes or no value.
        const std::optional<QByteArray> fromBytes = decodeFieldBase64(QByteArrayView(c.text));
        const std::optional<QByteArray> fromText = decodeFieldBase64(QString::fromLatin1(c.text));
        EXPECT_EQ(fromBytes, c.bytes) << c.text;
        EXPECT_EQ(fromText, c.bytes) << c.text;
    }
}

TEST(BlockCipher, DecipherUndoesEncipher) {
    // A thousand random pairs from a fixed seed; deciphering must restore both halves exactly.
    const BlockCipher& cipher = fieldBlockCipher();
    QRandomGenerator random(7);
    for (int i = 0; i < 1000; ++i) {
        const uint32_t l = random.generate();
        const uint32_t r = random.generate();
        uint32_t left = l;
        uint32_t right = r;
        cipher.encipher(left, right);
        cipher.decipher(left, right);
        EXPECT_EQ(left, l);
        EXPECT_EQ(right, r);
    }
}

// The F terms cancel: each half ends up masked with the XOR of every other
// P word, whatever the S-boxes hold. Checked for the field key and others.
TEST(BlockCipher, ReducesToFixedMasks) {
    // Three keys are used, so the property is shown for more than the field key alone.
    std::vector<QByteArray> keys = {fieldKey(), QByteArray(16, '\0'), randomBytes(16, 99)};
    QRandomGenerator random(11);
    for (const QByteArray& key : keys) {
        const BlockCipher cipher(
            std::span<const uint8_t, 16>(reinterpret_cast<const uint8_t*>(key.constData()), 16));
        uint32_t leftMask = 0;
        uint32_t rightMask = 0;
        // The nine even P words (0, 2, up to 16) fold into the left mask, and the nine odd ones (1
        // to 17) into the right.
        for (size_t i = 0; i < 18; i += 2) {
            leftMask ^= cipher.pArray()[i];
            rightMask ^= cipher.pArray()[i + 1];
        }
        for (int i = 0; i < 100; ++i) {
            const uint32_t l = random.generate();
            const uint32_t r = random.generate();
            uint32_t left = l;
            uint32_t right = r;
            cipher.encipher(left, right);
            EXPECT_EQ(left, l ^ leftMask);
            EXPECT_EQ(right, r ^ rightMask);
        }
    }
}

}  // namespace
}  // namespace tavora
