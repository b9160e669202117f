/*
 * Writes an XmlNode subtree as indented XML text, escaping attribute values and element text.
 * writeXmlNode walks the tree with a vector of frames instead of recursion: writeStart emits a
 * node's start tag, text and CDATA, then each child is started in turn, and writeEnd closes a node
 * once its last child has been written. A comment is written whole by writeStart and never gets a
 * frame, so writeEnd sees only elements and declarations. Each line ends with CR LF.
 */
#include "data/xml_writer.h"

#include <vector>

namespace tavora {
namespace {

constexpr QStringView kLineBreak = u"\r\n";

// With an empty unit nothing is written at any depth, so the lines keep their breaks but lose
// their indentation; depth 3 with a two-space unit gives six spaces.
void indent(QString& out, int depth, QStringView unit) {
    if (unit.isEmpty()) {
        return;
    }
    for (int i = 0; i < depth; ++i) {
        out += unit;
    }
}

// CDATA and children go on lines of their own under the start tag; plain text alone stays on the
// start tag's line.
bool hasBody(const XmlNode& node) {
    return !node.cdata().isEmpty() || node.childCount() > 0;
}

// Such a node is written as "<name/>" and writeEnd adds no end tag for it.
bool isEmptyNode(const XmlNode& node) {
    return !hasBody(node) && node.text().isEmpty();
}

// Everything before the children. Answers false for a comment, which has no
// children and no end.
bool writeStart(QString& out, const XmlNode& node, int depth, QStringView unit) {
    indent(out, depth, unit);
    if (node.kind() == XmlNodeKind::Comment) {
        // Written as it is: a comment's text is not escaped.
        out += u"<!-- ";
        out += node.text();
        out += u" -->";
        out += kLineBreak;
        return false;
    }
    // A declaration becomes "<?name attrs?>" and writeEnd never closes it, but its text, CDATA and
    // children are still written after it.
    const bool declaration = node.kind() == XmlNodeKind::Declaration;
    out += declaration ? u"<?" : u"<";
    out += node.name();
    for (const XmlAttribute& attribute : node.attributes()) {
        out += u' ';
        out += attribute.name;
        out += u"=\"";
        appendXmlEscaped(out, attribute.value);
        out += u'"';
    }
    if (declaration) {
        out += u"?>";
    } else {
        out += isEmptyNode(node) ? u"/>" : u">";
    }
    // Node "a" with text "x<y" and no body gives "<a>x&lt;y", and writeEnd then adds "</a>" and
    // the line break.
    appendXmlEscaped(out, node.text());
    if (hasBody(node)) {
        out += kLineBreak;
    }
    // CDATA is written one level deeper than the node and before any child, with its content
    // unescaped.
    if (!node.cdata().isEmpty()) {
        indent(out, depth + 1, unit);
        out += u"<![CDATA[";
        out += node.cdata();
        out += u"]]>";
        out += kLineBreak;
    }
    return true;
}

void writeEnd(QString& out, const XmlNode& node, int depth, QStringView unit) {
    if (node.childCount() > 0) {
        indent(out, depth, unit);
    }
    if (!isEmptyNode(node) && node.kind() != XmlNodeKind::Declaration) {
        out += u"</";
        out += node.name();
        out += u'>';
    }
    out += kLineBreak;
}

}  // namespace

void appendXmlEscaped(QString& out, QStringView text) {
    // Runs of characters that need no entity are appended in one piece: "a<b" appends "a", then
    // "&lt;", then the tail "b".
    qsizetype plain = 0;  // start of the run not yet appended
    for (qsizetype i = 0; i < text.size(); ++i) {
        QStringView entity;
        switch (text[i].unicode()) {
            case u'&':
                entity = u"&amp;";
                break;
            case u'<':
                entity = u"&lt;";
                break;
            case u'>':
                entity = u"&gt;";
                break;
            case u'"':
                entity = u"&quot;";
                break;
            default:
                continue;
        }
        out += text.sliced(plain, i - plain);
        out += entity;
        plain = i + 1;
    }
    out += text.sliced(plain);
}

void writeXmlNode(QString& out, const XmlNode& node, int depth, QStringView indentUnit) {
    struct Frame {
        const XmlNode* node;
        int depth;
        qsizetype nextChild;
    };
    if (!writeStart(out, node, depth, indentUnit)) {
        return;
    }
    // Only nodes that writeStart answered true for get a frame; nextChild is the index of the next
    // child to start.
    std::vector<Frame> open = {{&node, depth, 0}};
    while (!open.empty()) {
        Frame& frame = open.back();
        if (frame.nextChild < frame.node->childCount()) {
            const XmlNode& child = *frame.node->child(frame.nextChild++);
            const int childDepth = frame.depth + 1;
            if (writeStart(out, child, childDepth, indentUnit)) {
                // push_back may reallocate and leave `frame` dangling, which is why the loop takes
                // back() afresh on every pass.
                open.push_back({&child, childDepth, 0});  // frame is not used after this
            }
            continue;
        }
        // Once the last child is done the node's end goes at its own depth, and popping returns to
        // the parent's next child.
        writeEnd(out, *frame.node, frame.depth, indentUnit);
        open.pop_back();
    }
}

}  // namespace tavora
