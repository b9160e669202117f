#include "data/xml_reader.h"

#include <algorithm>
#include <array>

#include "data/text_codec.h"

namespace tavora {
namespace {

// A set of stop characters. Only units up to 0xFF can belong to one: a
// letter such as U+010D (whose low byte is CR) is part of a name or text,
// never white space.
class CharSet {
public:
    constexpr CharSet(std::initializer_list<char16_t> members) {
        for (char16_t c : members) {
            m_bits[c] = true;
        }
    }
    bool contains(char16_t c) const { return c < m_bits.size() && m_bits[c]; }

private:
    std::array<bool, 256> m_bits{};
};

constexpr CharSet kWhite = {u'\t', u'\n', u'\r', u' '};
constexpr CharSet kEndTagNameStop = {u'\t', u'\n', u'\r', u' ', u'>'};
constexpr CharSet kTagNameStop = {u'\t', u'\n', u'\r', u' ', u'/', u'>'};
constexpr CharSet kAttributeNameStop = {u'\t', u'\n', u'\r', u' ', u'=', u'>'};
constexpr CharSet kQuoteStop = {u'"'};
constexpr CharSet kTextStop = {u'<'};

// Leading and trailing characters up to the space go.
QStringView trimmed(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= u' ') {
        ++begin;
    }
    while (end > begin && text[end - 1].unicode() <= u' ') {
        --end;
    }
    return text.sliced(begin, end - begin);
}

enum class TagResult { Fault, TooManyItems, CData, Node };

class Parser {
public:
    Parser(QStringView text, const XmlLimits& limits, const XmlEnough& enough)
        : m_text(text), m_limits(limits), m_enough(enough) {}

    XmlParseResult parse(XmlNode& root);

private:
    // Reading past the end sets the end mark and yields 0; the cursor still
    // moves, so a step back after it lands on the end again.
    char16_t read() {
        if (m_pos >= m_text.size()) {
            m_end = true;
            ++m_pos;
            return 0;
        }
        return m_text[m_pos++].unicode();
    }
    void back(qsizetype units = 1) { m_pos -= units; }

    void skipWhite() {
        char16_t c = 0;
        do {
            c = read();
        } while (kWhite.contains(c) && !m_end);
        back();
    }

    bool expect(char16_t c) {
        skipWhite();
        return read() == c;
    }

    // Units up to one of the set (read again next) or the end.
    QStringView readUpTo(const CharSet& stop) {
        const qsizetype begin = std::min(m_pos, m_text.size());
        while (true) {
            const char16_t c = read();
            if (m_end) {
                return m_text.sliced(begin);
            }
            if (stop.contains(c)) {
                back();
                return m_text.sliced(begin, m_pos - begin);
            }
        }
    }

    // Units up to and past the stop text; empty when the end comes first.
    QStringView readUpToText(QStringView stop) {
        const qsizetype begin = std::min(m_pos, m_text.size());
        while (true) {
            read();
            if (m_end) {
                return {};
            }
            const qsizetype length = m_pos - begin;
            if (length >= stop.size() && m_text.sliced(m_pos - stop.size(), stop.size()) == stop) {
                return m_text.sliced(begin, length - stop.size());
            }
        }
    }

    TagResult readTag(XmlNode& node, XmlNode& parent, bool& noContent);

    QStringView m_text;
    XmlLimits m_limits;
    const XmlEnough& m_enough;
    qsizetype m_pos = 0;
    bool m_end = false;
    qsizetype m_items = 0;  // nodes and attributes, against the node limit
};

TagResult Parser::readTag(XmlNode& node, XmlNode& parent, bool& noContent) {
    noContent = false;
    char16_t u = read();
    if (u == u'!') {
        constexpr QStringView kCDataOpening = u"[CDATA[";
        bool isCData = true;
        for (QChar expected : kCDataOpening) {
            const char16_t c = read();
            if (m_end) {
                return TagResult::Fault;
            }
            const char16_t upper = c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c;
            isCData = isCData && upper == expected.unicode();
        }
        if (isCData) {
            parent.setCData(readUpToText(u"]]>").toString());
            return TagResult::CData;
        }
        back(kCDataOpening.size());
        node.setKind(XmlNodeKind::Comment);
        noContent = true;
        read();  // the "--" that opens a comment
        read();
        node.setText(trimmed(readUpToText(u"-->")).toString());
        return TagResult::Node;
    }
    if (u == u'?') {
        node.setKind(XmlNodeKind::Declaration);
        noContent = true;
    } else {
        back();
    }
    const QStringView name = readUpTo(kTagNameStop);
    skipWhite();
    u = read();
    if (u == u'/') {
        u = read();
        noContent = true;
        if (u != u'>') {
            return TagResult::Fault;
        }
    }
    if (u != u'>') {
        back();
    }
    if (name.isEmpty()) {
        return TagResult::Fault;
    }
    node.setName(name.toString());
    if (u != u'>') {
        while (!m_end) {
            skipWhite();
            u = read();
            if (u == u'/') {
                u = read();
                noContent = true;
                if (u != u'>') {
                    return TagResult::Fault;
                }
            }
            if (u == u'>') {
                break;
            }
            back();
            const QStringView attributeName = readUpTo(kAttributeNameStop);
            if (node.kind() == XmlNodeKind::Declaration && attributeName == u"?") {
                if (read() != u'>') {
                    return TagResult::Fault;
                }
                break;
            }
            if (!expect(u'=') || !expect(u'"')) {
                return TagResult::Fault;
            }
            const QStringView value = readUpTo(kQuoteStop);
            if (!expect(u'"')) {
                return TagResult::Fault;
            }
            if (++m_items > m_limits.maxNodes) {
                return TagResult::TooManyItems;
            }
            node.addAttribute({trimmed(attributeName).toString(), xmlUnescape(value)});
        }
    }
    // Also after "/>": text up to the next "<" belongs to the empty element.
    skipWhite();
    node.setText(xmlUnescape(trimmed(readUpTo(kTextStop))));
    return TagResult::Node;
}

XmlParseResult Parser::parse(XmlNode& root) {
    const auto fault = [this](XmlLoadStatus status = XmlLoadStatus::SyntaxFault) {
        return XmlParseResult{status, std::min(m_pos, m_text.size())};
    };
    // The open elements; the innermost one's content is being read.
    std::vector<XmlNode*> open = {&root};
    // The content of a node ends with success at the end of the input (so
    // does every open node's), or at its end tag.
    while (!m_end) {
        XmlNode& current = *open.back();
        if (!expect(u'<')) {
            return fault();
        }
        if (read() == u'/') {
            const QStringView name = readUpTo(kEndTagNameStop);
            skipWhite();
            if (read() != u'>' || !equalsNoCase(name, current.name())) {
                return fault();
            }
            open.pop_back();
            if (open.empty()) {
                return {};  // "</>" closes the nameless root
            }
            skipWhite();
            continue;
        }
        back();
        if (++m_items > m_limits.maxNodes) {
            return fault(XmlLoadStatus::TooManyNodes);
        }
        auto node = std::make_unique<XmlNode>();
        bool noContent = false;
        const TagResult result = readTag(*node, current, noContent);
        if (result == TagResult::Fault) {
            return fault();
        }
        if (result == TagResult::TooManyItems) {
            return fault(XmlLoadStatus::TooManyNodes);
        }
        if (result == TagResult::Node) {
            XmlNode* added = current.addChild(std::move(node));
            if (m_enough && m_enough(*added)) {
                return {};
            }
            if (!noContent) {
                if (static_cast<int>(open.size()) > m_limits.maxDepth) {
                    return fault(XmlLoadStatus::TooDeep);
                }
                open.push_back(added);
                continue;
            }
        }
        skipWhite();
    }
    return {};
}

}  // namespace

XmlParseResult parseXmlContent(QStringView text, XmlNode& root, const XmlLimits& limits,
                               const XmlEnough& enough) {
    return Parser(text, limits, enough).parse(root);
}

}  // namespace tavora
