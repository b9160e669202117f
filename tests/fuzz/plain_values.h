#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/field_cipher.h"
#include "data/xml_document.h"
#include "tests/fuzz/file_input.h"

// The package, players and statistics files keep every value enciphered, so
// mutated bytes seldom get past the cipher to the numbers, dates and rows
// behind it. An input may therefore also give its values in plain text: every
// element without children whose non-empty text does not decipher gets that
// text enciphered, and the readers see the file a writer would have made of
// those values. No value when nothing needed enciphering.
namespace tavora::fuzz {

inline std::optional<QByteArray> withPlainValuesEnciphered(QByteArrayView bytes) {
    XmlDocument document;
    document.loadFromBuffer(bytes);
    bool changed = false;
    std::vector<XmlNode*> pending;
    for (qsizetype i = 0; i < document.root().childCount(); ++i) {
        pending.push_back(document.root().child(i));
    }
    while (!pending.empty()) {
        XmlNode* node = pending.back();
        pending.pop_back();
        for (qsizetype i = 0; i < node->childCount(); ++i) {
            pending.push_back(node->child(i));
        }
        if (node->kind() == XmlNodeKind::Element && node->childCount() == 0 &&
            !node->text().isEmpty() && !tryDecipherField(node->text())) {
            node->setText(encipherField(node->text()));
            changed = true;
        }
    }
    if (!changed) {
        return std::nullopt;
    }
    return document.toFileBytes();
}

// Writes the input to a file and has `readFile(path, size)` read it; then
// the same for the input with its plain values enciphered, when it has any.
template <typename ReadFile>
void readAsGivenAndEnciphered(const uint8_t* data, size_t size, ReadFile readFile) {
    const auto bytes =
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    readFile(fuzzInputFile(bytes), bytes.size());
    if (const std::optional<QByteArray> plain = withPlainValuesEnciphered(bytes)) {
        readFile(fuzzInputFile(*plain, "plain"), plain->size());
    }
}

}  // namespace tavora::fuzz
