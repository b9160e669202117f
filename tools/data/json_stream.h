#pragma once

#include <QTextStream>
#include <string_view>
#include <vector>

#include "tools/data/commands.h"

namespace tavora::tool {

// Writes JSON to a text stream as it goes, laid out exactly as
// ordered_json::dump(2) lays out the same value, so that printing a large file
// never holds a second copy of it in memory: only the small values handed to
// value() are built as JSON.
//
//   stream.beginObject();
//   stream.key("kind").value("players");
//   stream.key("players").beginArray(); ... stream.end();
//   stream.end();
class JsonStream {
public:
    explicit JsonStream(QTextStream& out) : m_out(out) {}

    JsonStream& beginObject();
    JsonStream& beginArray();
    // Closes the innermost object or array.
    void end();
    // The name of the next member; inside an object only.
    JsonStream& key(std::string_view name);
    // A whole value at the current place: a scalar or a small container.
    // Texts that are not valid UTF-8 are written with replacement characters.
    void value(const json& value);

private:
    // What comes before a member or an element: a comma unless it is the
    // first, a line break and the indentation.
    void beginItem();
    void write(const std::string& text);

    struct Level {
        char close;
        bool empty = true;
    };
    QTextStream& m_out;
    std::vector<Level> m_levels;
    bool m_afterKey = false;
};

}  // namespace tavora::tool
