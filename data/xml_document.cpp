/*
 * Implements the node tree, its case-insensitive child lookup, and loading and saving of the XML
 * files. A load reads the file into a bounded buffer and decodes it as UTF-16LE when it starts
 * with FF FE, or as Windows-1250 otherwise. It then hands the text to parseXmlContent and turns
 * the returned status into a one-line message. Saving writes each top-level node through
 * writeXmlNode and encodes the result in the form the document was read in. A node with few
 * children is searched by a plain scan; past kIndexThreshold children an XmlNameIndex is built,
 * which addChild keeps current and setName and destroyChildren drop.
 */
#include "data/xml_document.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <utility>

#include "data/text_codec.h"
#include "data/xml_reader.h"
#include "data/xml_writer.h"

namespace tavora {
namespace {

// Below this many children a plain scan beats hashing the names.
constexpr size_t kIndexThreshold = 16;

// startsWith reads this as a two-byte C string, so only FF FE at the very start marks UTF-16LE.
constexpr char kByteOrderMark[] = "\xFF\xFE";

// 1-based line of a position, for messages.
qsizetype lineOf(QStringView text, qsizetype position) {
    qsizetype line = 1;
    for (qsizetype i = 0; i < position && i < text.size(); ++i) {
        if (text[i] == u'\n') {
            ++line;
        }
    }
    return line;
}

}  // namespace

// The first child of each name (compared as equalsNoCase does), by an open
// addressing table of child positions that keeps their hashes, so looking a
// name up allocates nothing and growing never hashes a name again. The file
// readers ask for children in file order, so the child after the last one
// found is tried first; it may answer only when it is the first of its name.
class XmlNameIndex {
public:
    using Children = std::vector<std::unique_ptr<XmlNode>>;

    // Sized for all children first, so no add during construction has to grow the table.
    explicit XmlNameIndex(const Children& children) {
        grow(children.size());
        for (size_t i = 0; i < children.size(); ++i) {
            add(children, i);
        }
    }

    // Keeps an earlier child of the same name: the first one wins.
    void add(const Children& children, size_t position) {
        // Keeps the table at most half full: with 32 slots, the 17th distinct name doubles it to
        // 64.
        if (2 * (m_used + 1) > m_slots.size()) {
            grow(m_used + 1);
        }
        // Positions must arrive in increasing order; the resize adds a false flag for this child,
        // set true only if its name is new.
        m_firstOfName.resize(position + 1);
        const QStringView name = children[position]->name();
        const auto hash = static_cast<uint32_t>(hashNoCase(name));
        // Linear probing from the low bits of the hash; the size is a power of two, so the mask
        // wraps the probe.
        for (size_t s = hash & mask();; s = (s + 1) & mask()) {
            Slot& slot = m_slots[s];
            if (slot.position == kEmpty) {
                slot = {hash, static_cast<uint32_t>(position)};
                ++m_used;
                m_firstOfName[position] = true;
                return;
            }
            // An earlier child already holds this name and stays the answer.
            if (slot.hash == hash && equalsNoCase(children[slot.position]->name(), name)) {
                return;
            }
        }
    }

    XmlNode* find(const Children& children, QStringView name) {
        // m_lastFound starts at SIZE_MAX, so the unsigned wrap makes the first guess child 0. A
        // guess counts only for the first child of its name: with children A, B, A, asking for A
        // after B skips position 2 and the table answers position 0.
        const size_t next = m_lastFound + 1;
        if (next < children.size() && m_firstOfName[next] &&
            equalsNoCase(children[next]->name(), name)) {
            m_lastFound = next;
            return children[next].get();
        }
        const auto hash = static_cast<uint32_t>(hashNoCase(name));
        // Ends because the table is never more than half full, so an empty slot is always met.
        for (size_t s = hash & mask();; s = (s + 1) & mask()) {
            const Slot& slot = m_slots[s];
            if (slot.position == kEmpty) {
                return nullptr;
            }
            if (slot.hash == hash && equalsNoCase(children[slot.position]->name(), name)) {
                m_lastFound = slot.position;
                return children[slot.position].get();
            }
        }
    }

private:
    static constexpr uint32_t kEmpty = UINT32_MAX;
    struct Slot {
        uint32_t hash = 0;
        uint32_t position = kEmpty;
    };

    size_t mask() const { return m_slots.size() - 1; }

    // At most half full, so probes stay short and always meet an empty slot.
    void grow(size_t entries) {
        // Example: 20 entries need at least 40 slots, so 32 doubles to 64. The table never
        // shrinks.
        size_t size = 32;
        while (size < 2 * entries) {
            size *= 2;
        }
        if (size <= m_slots.size()) {
            return;
        }
        std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(size));
        // Old slots are placed again by their stored hash, so no name is hashed again.
        for (const Slot& slot : old) {
            if (slot.position != kEmpty) {
                size_t s = slot.hash & mask();
                while (m_slots[s].position != kEmpty) {
                    s = (s + 1) & mask();
                }
                m_slots[s] = slot;
            }
        }
    }

    std::vector<Slot> m_slots;
    size_t m_used = 0;
    std::vector<bool> m_firstOfName;  // by child position
    size_t m_lastFound = SIZE_MAX;    // so the first guess is child 0
};

XmlNode::XmlNode(QString name, XmlNodeKind kind) : m_name(std::move(name)), m_kind(kind) {}

XmlNode::~XmlNode() {
    destroyChildren();
}

// Moves the subtree into a worklist and empties each node before it is destroyed, so its
// destructor finds no children and nothing recurses however deep the tree is.
void XmlNode::destroyChildren() {
    std::vector<std::unique_ptr<XmlNode>> pending = std::move(m_children);
    m_children.clear();
    // The index holds positions of the old children, so it must go with them.
    m_nameIndex.reset();
    while (!pending.empty()) {
        std::unique_ptr<XmlNode> node = std::move(pending.back());
        pending.pop_back();
        for (auto& child : node->m_children) {
            pending.push_back(std::move(child));
        }
        node->m_children.clear();
        // node goes here, childless, so its destructor does not descend
    }
}

void XmlNode::setName(QString name) {
    m_name = std::move(name);
    // The parent's index files this child under its old name's hash; once dropped, it is rebuilt
    // on the next lookup.
    if (m_parent != nullptr) {
        m_parent->m_nameIndex.reset();
    }
}

XmlNode::Extras& XmlNode::extras() {
    // Allocated on the first write of CDATA or an attribute; the readers return empty values
    // without allocating.
    if (!m_extras) {
        m_extras = std::make_unique<Extras>();
    }
    return *m_extras;
}

const QString& XmlNode::cdata() const {
    static const QString kNone;
    return m_extras ? m_extras->cdata : kNone;
}

std::span<const XmlAttribute> XmlNode::attributes() const {
    return m_extras ? std::span<const XmlAttribute>(m_extras->attributes)
                    : std::span<const XmlAttribute>();
}

void XmlNode::clearAttributes() {
    if (m_extras) {
        m_extras->attributes.clear();
    }
}

const XmlAttribute* XmlNode::attribute(qsizetype index) const {
    if (index < 0 || index >= attributeCount()) {
        return nullptr;
    }
    return &attributes()[static_cast<size_t>(index)];
}

XmlNode* XmlNode::child(qsizetype index) {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return m_children[static_cast<size_t>(index)].get();
}

const XmlNode* XmlNode::child(qsizetype index) const {
    return const_cast<XmlNode*>(this)->child(index);
}

XmlNode* XmlNode::addChild(std::unique_ptr<XmlNode> node) {
    XmlNode* added = node.get();
    added->m_parent = this;
    m_children.push_back(std::move(node));
    // Only an existing index is updated; appending the last position keeps its flags in child
    // order.
    if (m_nameIndex) {
        m_nameIndex->add(m_children, m_children.size() - 1);
    }
    return added;
}

void XmlNode::clearChildren() {
    destroyChildren();
}

XmlNode* XmlNode::findChild(QStringView name) const {
    // Fewer than kIndexThreshold children are scanned in order, the first match winning, as with
    // the index.
    if (m_children.size() < kIndexThreshold) {
        for (const auto& child : m_children) {
            if (equalsNoCase(child->m_name, name)) {
                return child.get();
            }
        }
        return nullptr;
    }
    if (!m_nameIndex) {
        // Built lazily inside a const method, which is why m_nameIndex is mutable; find also moves
        // its last-found guess.
        m_nameIndex = std::make_unique<XmlNameIndex>(m_children);
    }
    return m_nameIndex->find(m_children, name);
}

XmlNode* XmlNode::childByName(QStringView name, bool create) {
    XmlNode* found = findChild(name);
    if (found == nullptr && create) {
        // The new element keeps the name's case as given; lookups in any casing find it later.
        found = addChild(std::make_unique<XmlNode>(name.toString()));
    }
    return found;
}

const XmlNode* XmlNode::childByName(QStringView name) const {
    return findChild(name);
}

XmlDocument::XmlDocument() : m_root(std::make_unique<XmlNode>()) {}

// Records the status and message and returns false, so each failure path can return it directly.
bool XmlDocument::fail(XmlLoadStatus status, QString error) {
    m_loadStatus = status;
    m_loadError = std::move(error);
    return false;
}

bool XmlDocument::loadFromFile(const QString& path, qsizetype maxSize, const XmlEnough& enough) {
    maxSize = std::clamp<qsizetype>(maxSize, 0, kMaxXmlFileSize);
    const QFileInfo info(path);
    if (!info.exists()) {
        return fail(XmlLoadStatus::FileMissing, QStringLiteral("no such file"));
    }
    // Checked before opening, so a pipe or device is never opened.
    if (!info.isFile()) {
        return fail(XmlLoadStatus::CannotRead, QStringLiteral("not a regular file"));
    }
    // These early failures leave the tree as it was; only loadFromBuffer clears it.
    if (info.size() > maxSize) {
        return failTooLarge(maxSize);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(XmlLoadStatus::CannotRead, file.errorString());
    }
    // Read in pieces up to one byte past the limit: the file may have grown
    // since its size was asked.
    constexpr qsizetype kChunk = 1 << 16;
    QByteArray buffer;
    buffer.reserve(static_cast<qsizetype>(std::clamp<qint64>(file.size(), 0, maxSize + 1)));
    // Stops at end of file or once the buffer holds maxSize + 1 bytes. Example: with maxSize 100
    // and a file grown to 150 bytes, 101 bytes are read and loadFromBuffer refuses them as too
    // large.
    while (buffer.size() <= maxSize) {
        const qsizetype wanted = std::min(kChunk, maxSize + 1 - buffer.size());
        const qsizetype old = buffer.size();
        buffer.resize(old + wanted);
        const qint64 got = file.read(buffer.data() + old, wanted);
        if (got < 0) {
            return fail(XmlLoadStatus::CannotRead, file.errorString());
        }
        // Shrinks back to what was actually read; only a read of zero bytes ends the loop.
        buffer.resize(old + static_cast<qsizetype>(got));
        if (got == 0) {
            break;
        }
    }
    if (buffer.isEmpty()) {
        return fail(XmlLoadStatus::Empty, QStringLiteral("the file is empty"));
    }
    return loadFromBuffer(buffer, maxSize, enough);
}

// Whole mebibytes by shifting: the 64 MiB default reads as 64, a limit of 1.5 MiB as 1.
bool XmlDocument::failTooLarge(qsizetype maxSize) {
    return fail(XmlLoadStatus::TooLarge,
                maxSize >= (qsizetype{1} << 20)
                    ? QStringLiteral("the file is larger than %1 MiB").arg(maxSize >> 20)
                    : QStringLiteral("the file is larger than %1 bytes").arg(maxSize));
}

bool XmlDocument::loadFromBuffer(QByteArrayView buffer, qsizetype maxSize,
                                 const XmlEnough& enough) {
    // Checked again for callers that pass a buffer directly; the tree is cleared only after this
    // check, so TooLarge keeps it and TooShort empties it.
    if (buffer.size() > std::min(maxSize, kMaxXmlFileSize)) {
        return failTooLarge(std::min(maxSize, kMaxXmlFileSize));
    }
    m_root->clearChildren();
    if (buffer.size() < 2) {
        return fail(XmlLoadStatus::TooShort, QStringLiteral("the file is too short"));
    }
    QString text;
    if (buffer.startsWith(kByteOrderMark)) {
        m_unicode = true;
        // An odd last byte is no whole unit and is left out.
        const qsizetype units = (buffer.size() - 2) / 2;
        // Example: 7 bytes give the mark and two units, the seventh byte dropped.
        text.resize(units);
        qFromLittleEndian<char16_t>(buffer.data() + 2, units, text.data());
    } else {
        m_unicode = false;
        // Any buffer not beginning with FF FE is read as Windows-1250, one character per byte.
        text = fromWindows1250(buffer);
    }
    // Default limits; the nodes read before a fault stay under the root.
    const XmlParseResult result = parseXmlContent(text, *m_root, {}, enough);
    switch (result.status) {
        case XmlLoadStatus::Ok:
            m_loadStatus = XmlLoadStatus::Ok;
            m_loadError.clear();
            return true;
        case XmlLoadStatus::TooDeep:
            return fail(result.status,
                        QStringLiteral("elements nested deeper than %1 levels").arg(kMaxXmlDepth));
        case XmlLoadStatus::TooManyNodes:
            return fail(result.status, QStringLiteral("more than %1 nodes").arg(kMaxXmlNodes));
        // Covers SyntaxFault and any other status, naming the line of the fault position.
        default:
            return fail(
                result.status,
                QStringLiteral("XML syntax fault on line %1").arg(lineOf(text, result.position)));
    }
}

QString XmlDocument::getXml() const {
    QString out;
    // The nameless root is not written itself, only its children, each from depth 0.
    for (qsizetype i = 0; i < m_root->childCount(); ++i) {
        writeXmlNode(out, *m_root->child(i), 0, m_indentUnit);
    }
    return out;
}

QByteArray XmlDocument::toFileBytes() const {
    const QString xml = getXml();
    // An empty document gives no bytes at all, not even the byte-order mark.
    if (xml.isEmpty()) {
        return {};
    }
    if (!m_unicode) {
        return toWindows1250(xml);
    }
    QByteArray bytes(2 + 2 * xml.size(), Qt::Uninitialized);
    bytes[0] = kByteOrderMark[0];
    bytes[1] = kByteOrderMark[1];
    qToLittleEndian<char16_t>(xml.constData(), xml.size(), bytes.data() + 2);
    return bytes;
}

bool XmlDocument::saveToFile(const QString& path, QString* errorText) const {
    QSaveFile file(path);
    const QByteArray bytes = toFileBytes();
    // QSaveFile writes a temporary file and renames it only on commit; uncommitted, it is
    // discarded, so the old file stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (errorText != nullptr) {
            *errorText = file.errorString();
        }
        return false;
    }
    return true;
}

QString xmlEscape(QStringView text) {
    QString out;
    out.reserve(text.size());
    appendXmlEscaped(out, text);
    return out;
}

QString xmlUnescape(QStringView text) {
    if (!text.contains(u'&')) {
        return text.toString();
    }
    QString out = replaceAllNoCase(text, u"&quot;", u"\"");
    out = replaceAllNoCase(out, u"&gt;", u">");
    out = replaceAllNoCase(out, u"&lt;", u"<");
    // &amp; goes last so the ampersands it produces are not read as the start of another entity.
    return replaceAllNoCase(out, u"&amp;", u"&");
}

QString replaceAllNoCase(QStringView text, QStringView find, QStringView replacement) {
    if (find.isEmpty()) {
        return text.toString();
    }
    // Upper-casing through Windows-1250 keeps one character for one, so
    // positions in the upper-cased text are positions in the text.
    const QString upperText = upperThroughWindows1250(text);
    const QString upperFind = upperThroughWindows1250(find);
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    while (true) {
        const qsizetype at = upperText.indexOf(upperFind, from);
        if (at < 0) {
            break;
        }
        out += text.sliced(from, at - from);
        out += replacement;
        // Resuming after the whole match leaves overlapping matches alone. Example: text "a&AMP;b"
        // with find "&amp;" matches at 1, copies "a" and the replacement, then continues from 6
        // with "b".
        from = at + find.size();
    }
    out += text.sliced(from);
    return out;
}

}  // namespace tavora
