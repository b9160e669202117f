#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

// The XML document model of the package, players and statistics files: a
// small subset of XML (elements with attributes, character data, comments,
// declarations, CDATA sections; no DTD, namespaces or character references),
// read from 8-bit Windows-1250 text or UTF-16LE with a byte-order mark and
// written back in the same form. Element names match without regard to case,
// and lookups can create what is missing, which is how the file readers and
// writers both read and build their documents.
namespace tavora {

// Limits on hostile input. Real files are a few kilobytes and three levels
// deep; anything past these is refused with a failed load. Attributes count
// as nodes.
inline constexpr qsizetype kMaxXmlFileSize = 64 * 1024 * 1024;
inline constexpr int kMaxXmlDepth = 1024;
inline constexpr qsizetype kMaxXmlNodes = 2 * 1024 * 1024;

enum class XmlNodeKind : uint8_t { Element = 0, Declaration = 1, Comment = 2 };

class XmlNameIndex;

struct XmlAttribute {
    QString name;
    QString value;  // unescaped
    bool operator==(const XmlAttribute&) const = default;
};

class XmlNode {
public:
    explicit XmlNode(QString name = {}, XmlNodeKind kind = XmlNodeKind::Element);
    // Destroys the subtree without recursion, so any depth is safe.
    ~XmlNode();
    XmlNode(const XmlNode&) = delete;
    XmlNode& operator=(const XmlNode&) = delete;

    // Element: its name. Declaration: its target ("xml"). Comment: empty.
    const QString& name() const { return m_name; }
    void setName(QString name);
    XmlNodeKind kind() const { return m_kind; }
    void setKind(XmlNodeKind kind) { m_kind = kind; }
    // Character data, unescaped and trimmed; for a comment, its text.
    const QString& text() const { return m_text; }
    void setText(QString text) { m_text = std::move(text); }
    // The CDATA section inside the node; a later one replaces an earlier one.
    const QString& cdata() const;
    void setCData(QString cdata) { extras().cdata = std::move(cdata); }

    qsizetype attributeCount() const { return static_cast<qsizetype>(attributes().size()); }
    // Null when the index is out of range.
    const XmlAttribute* attribute(qsizetype index) const;
    std::span<const XmlAttribute> attributes() const;
    void addAttribute(XmlAttribute attribute) {
        extras().attributes.push_back(std::move(attribute));
    }
    void clearAttributes();

    qsizetype childCount() const { return static_cast<qsizetype>(m_children.size()); }
    // Null when the index is out of range.
    XmlNode* child(qsizetype index);
    const XmlNode* child(qsizetype index) const;
    // Appends the node and takes it over; answers it.
    XmlNode* addChild(std::unique_ptr<XmlNode> node);
    void clearChildren();
    XmlNode* parent() const { return m_parent; }

    // The first child whose name equals `name` when both are upper-cased
    // through Windows-1250; comments and declarations take part. When there
    // is none and `create` is set, a new element named `name` as given is
    // appended and answered; otherwise null. Constant time on average: a
    // node with many children keeps an index of their names.
    XmlNode* childByName(QStringView name, bool create);
    const XmlNode* childByName(QStringView name) const;

private:
    // What few nodes have, kept apart so that wide documents stay small.
    struct Extras {
        QString cdata;
        std::vector<XmlAttribute> attributes;
    };
    Extras& extras();

    XmlNode* findChild(QStringView name) const;
    void destroyChildren();

    QString m_name;
    QString m_text;
    std::vector<std::unique_ptr<XmlNode>> m_children;
    std::unique_ptr<Extras> m_extras;
    XmlNode* m_parent = nullptr;
    // Built on the first lookup among many children, kept up to date by
    // addChild, dropped when the children change otherwise.
    mutable std::unique_ptr<XmlNameIndex> m_nameIndex;
    XmlNodeKind m_kind;
};

enum class XmlLoadStatus {
    Ok,
    FileMissing,   // tree left as it was
    CannotRead,    // the file exists but cannot be opened or read, or is no regular
                   // file (a folder, a pipe, a device); tree left as it was
    TooLarge,      // above the size limit of the load; tree left as it was
    Empty,         // an empty file; tree left as it was
    TooShort,      // fewer than two bytes: the tree is emptied
    SyntaxFault,   // the nodes read up to the fault stay in the tree
    TooDeep,       // nesting above kMaxXmlDepth; as a syntax fault
    TooManyNodes,  // above kMaxXmlNodes nodes and attributes; as a syntax fault
};

// Asked with each node as soon as it is read, with its attributes and the
// text that follows its start tag: once it answers true the reading ends
// there, as at the end of the text, for a reader that has all it needs.
using XmlEnough = std::function<bool(const XmlNode& added)>;

class XmlDocument {
public:
    XmlDocument();

    // The nameless container whose children are the top-level nodes.
    XmlNode& root() { return *m_root; }
    const XmlNode& root() const { return *m_root; }

    // Whether the file is UTF-16LE with a byte-order mark (else Windows-1250).
    // Set by reading; may be set before writing.
    bool isUnicode() const { return m_unicode; }
    void setUnicode(bool unicode) { m_unicode = unicode; }

    // Added per nesting level on writing; a TAB.
    const QString& indentUnit() const { return m_indentUnit; }
    void setIndentUnit(QString unit) { m_indentUnit = std::move(unit); }

    // The root's childByName.
    XmlNode* node(QStringView name, bool create) { return m_root->childByName(name, create); }

    // True when the whole file was read without a fault. On a fault the tree
    // holds the nodes read up to it; see XmlLoadStatus for what else is kept.
    // Only a regular file is opened: opening a pipe would wait for a writer.
    // One larger than maxSize is refused (unread when its size shows it).
    // With `enough`, the reading may end early, with success (see XmlEnough).
    bool loadFromFile(const QString& path, qsizetype maxSize = kMaxXmlFileSize,
                      const XmlEnough& enough = {});
    bool loadFromBuffer(QByteArrayView buffer, qsizetype maxSize = kMaxXmlFileSize,
                        const XmlEnough& enough = {});
    XmlLoadStatus loadStatus() const { return m_loadStatus; }
    // A one-line reason for the last failed load; empty after a success.
    const QString& loadError() const { return m_loadError; }

    // The written form of every top-level node: tab-indented, one element a
    // line, CR LF line ends.
    QString getXml() const;
    // The bytes of the file: empty for an empty document; otherwise FF FE and
    // UTF-16LE, or Windows-1250 ('?' for characters it cannot hold).
    QByteArray toFileBytes() const;
    // Writes the file atomically (a temporary file renamed over the old one).
    // On failure the old file is untouched and errorText (if given) says why.
    bool saveToFile(const QString& path, QString* errorText = nullptr) const;

private:
    bool fail(XmlLoadStatus status, QString error);
    bool failTooLarge(qsizetype maxSize);

    std::unique_ptr<XmlNode> m_root;
    bool m_unicode = false;
    QString m_indentUnit = QStringLiteral("\t");
    XmlLoadStatus m_loadStatus = XmlLoadStatus::Ok;
    QString m_loadError;
};

// "&" "<" ">" and the quotation mark as entities (the apostrophe is kept).
QString xmlEscape(QStringView text);
// The four entities back, each in a pass of its own in the order &quot;
// &gt; &lt; &amp;, without regard to case: "&amp;lt;" reads as "&lt;".
QString xmlUnescape(QStringView text);
// Replaces every occurrence of `find`, compared through Windows-1250
// upper-casing, from the left without overlaps; an empty `find` changes
// nothing.
QString replaceAllNoCase(QStringView text, QStringView find, QStringView replacement);

}  // namespace tavora
