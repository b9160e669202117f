// The XML reader on any bytes, in either encoding: it must answer (partial
// trees included) without a crash, a hang or runaway memory. What it read
// writes in a form that reads back whole, as the same tree, and writes again
// byte for byte; and it can be looked up in, through the name index once
// there are many children.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "data/text_codec.h"
#include "data/xml_document.h"
#include "tests/fuzz/fuzz_check.h"

using namespace tavora;

namespace {

// Two things the format always read cannot be written back as they were
// read, so documents holding them are not held to the round trip: a
// declaration without attributes ("<?xml?>") reads its "?" into its name and
// gains one with every round; and an attribute name is trimmed of control
// characters, so "\x01/" or, in a declaration, "\x01?" reads as a name that
// opens the end of a tag when written. Stored files hold neither.
bool writesStably(const XmlNode& root) {
    std::vector<const XmlNode*> pending{&root};
    while (!pending.empty()) {
        const XmlNode* node = pending.back();
        pending.pop_back();
        const bool declaration = node->kind() == XmlNodeKind::Declaration;
        if (declaration && node->attributeCount() == 0) {
            return false;
        }
        for (const XmlAttribute& attribute : node->attributes()) {
            if (attribute.name.startsWith(u'/') || (declaration && attribute.name == u"?")) {
                return false;
            }
        }
        for (qsizetype i = 0; i < node->childCount(); ++i) {
            pending.push_back(node->child(i));
        }
    }
    return true;
}

// Whether the tree read back from the written form is the tree that was
// written: kinds, names, texts, CDATA sections, attributes and children.
bool sameTree(const XmlNode& written, const XmlNode& read) {
    std::vector<std::pair<const XmlNode*, const XmlNode*>> pending{{&written, &read}};
    while (!pending.empty()) {
        const auto [a, b] = pending.back();
        pending.pop_back();
        if (a->kind() != b->kind() || a->name() != b->name() || a->text() != b->text() ||
            a->childCount() != b->childCount() || a->attributeCount() != b->attributeCount()) {
            return false;
        }
        // The nameless root writes no CDATA section of its own.
        if (a != &written && a->cdata() != b->cdata()) {
            return false;
        }
        for (qsizetype i = 0; i < a->attributeCount(); ++i) {
            if (!(*a->attribute(i) == *b->attribute(i))) {
                return false;
            }
        }
        for (qsizetype i = 0; i < a->childCount(); ++i) {
            pending.emplace_back(a->child(i), b->child(i));
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto bytes =
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    XmlDocument document;
    const bool whole = document.loadFromBuffer(bytes);
    FUZZ_CHECK(whole == (document.loadStatus() == XmlLoadStatus::Ok));
    FUZZ_CHECK(whole == document.loadError().isEmpty());
    const QByteArray written = document.toFileBytes();
    FUZZ_CHECK(written.isEmpty() == (document.root().childCount() == 0));

    XmlDocument again;
    if (!written.isEmpty() && writesStably(document.root())) {
        FUZZ_CHECK(again.loadFromBuffer(written));
        FUZZ_CHECK(again.isUnicode() == document.isUnicode());
        FUZZ_CHECK(sameTree(document.root(), again.root()));
        FUZZ_CHECK(again.toFileBytes() == written);
    }
    // Lookups along the first path, through the index once there are many.
    XmlNode* node = &document.root();
    for (int depth = 0; depth < 8 && node->childCount() > 0; ++depth) {
        for (qsizetype i = node->childCount() - 1; i >= 0 && i >= node->childCount() - 40; --i) {
            XmlNode* found = node->childByName(node->child(i)->name(), false);
            FUZZ_CHECK(found != nullptr && equalsNoCase(found->name(), node->child(i)->name()));
        }
        XmlNode* first = node->child(0);
        FUZZ_CHECK(node->childByName(first->name(), false) == first);
        const qsizetype count = node->childCount();
        XmlNode* made = node->childByName(u"Plan0", true);
        FUZZ_CHECK(made != nullptr && node->childCount() <= count + 1);
        FUZZ_CHECK(node->childByName(u"PLAN0", false) == made);
        node = first;
    }
    return 0;
}
