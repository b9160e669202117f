/*
 * JsonStream keeps a stack of open levels, each with its closing bracket and whether it holds an
 * item yet. beginItem writes the comma, line break and indentation that dump(2) would put before
 * an item, and m_afterKey lets a value follow its key on the same line. Whole values are dumped
 * with the same indent and re-indented to the current depth.
 */
#include "tools/data/json_stream.h"

namespace tavora::tool {
namespace {

constexpr int kIndent = 2;

std::string dumped(const json& value) {
    // The replace handler writes invalid UTF-8 as replacement characters instead of throwing.
    return value.dump(kIndent, ' ', false, json::error_handler_t::replace);
}

}  // namespace

void JsonStream::write(const std::string& text) {
    m_out << QString::fromStdString(text);
}

void JsonStream::beginItem() {
    if (m_afterKey) {
        m_afterKey = false;  // the value follows its name on the same line
        return;
    }
    if (m_levels.empty()) {
        return;
    }
    Level& level = m_levels.back();
    m_out << (level.empty ? "\n" : ",\n");
    level.empty = false;
    // Indentation is two spaces per open level, so an item inside the outer object's array gets
    // four.
    write(std::string(m_levels.size() * kIndent, ' '));
}

JsonStream& JsonStream::beginObject() {
    beginItem();
    m_out << '{';
    m_levels.push_back({'}'});
    return *this;
}

JsonStream& JsonStream::beginArray() {
    beginItem();
    m_out << '[';
    m_levels.push_back({']'});
    return *this;
}

// An empty container closes on its own line, giving {} or [] as dump does.
void JsonStream::end() {
    const Level level = m_levels.back();
    m_levels.pop_back();
    if (!level.empty) {
        m_out << '\n';
        write(std::string(m_levels.size() * kIndent, ' '));
    }
    m_out << level.close;
}

JsonStream& JsonStream::key(std::string_view name) {
    beginItem();
    write(dumped(json(name)));
    m_out << ": ";
    m_afterKey = true;
    return *this;
}

void JsonStream::value(const json& value) {
    beginItem();
    std::string text = dumped(value);
    // A container's inner lines take this depth's indentation.
    if (!m_levels.empty() && (value.is_object() || value.is_array())) {
        // At depth 2 each newline inside the dumped value becomes a newline plus four spaces. This
        // shifts dump's own indentation to this depth.
        std::string indent(m_levels.size() * kIndent + 1, ' ');
        indent.front() = '\n';
        std::string indented;
        indented.reserve(text.size());
        for (const char c : text) {
            if (c == '\n') {
                indented += indent;
            } else {
                indented += c;
            }
        }
        text = std::move(indented);
    }
    write(text);
}

}  // namespace tavora::tool
