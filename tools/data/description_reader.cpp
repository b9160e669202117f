/*
 * Implements DescriptionReader, which reads typed members from a JSON description and keeps only
 * the first fault as a message. Every accessor asks ok() first, so after one fault the later calls
 * answer empty values and record nothing. member() builds on object(), and array(), text() and
 * number() build on member(). Each extends the JSON pointer with memberAt for its messages. kindOf
 * and quoted word the offending value for those messages.
 */
#include "tools/data/description_reader.h"

#include <limits>

#include "data/text_codec.h"

namespace tavora::tool {
namespace {

// What a JSON value is, in the words of the messages.
QString kindOf(const json& value) {
    // Signed, unsigned and floating numbers share one word; any other type, such as binary or
    // discarded, falls to the default.
    switch (value.type()) {
        case json::value_t::null:
            return QStringLiteral("null");
        case json::value_t::object:
            return QStringLiteral("an object");
        case json::value_t::array:
            return QStringLiteral("an array");
        case json::value_t::string:
            return QStringLiteral("a text");
        case json::value_t::boolean:
            return QStringLiteral("true or false");
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float:
            return QStringLiteral("a number");
        default:
            return QStringLiteral("no plain value");
    }
}

// A value as JSON text, escaped, so that a message stays on one line.
QString quoted(const json& value) {
    // Indent -1 gives one line, ensure_ascii false keeps non-ASCII characters as they are, and the
    // replace handler substitutes invalid UTF-8 instead of throwing.
    return QString::fromStdString(value.dump(-1, ' ', false, json::error_handler_t::replace));
}

std::string memberAt(const std::string& at, const char* key) {
    // For example, at "/players/2" with key "time" gives "/players/2/time", and at "" gives
    // "/time".
    return at + '/' + key;
}

}  // namespace

void DescriptionReader::fail(const std::string& at, const QString& what) {
    // Later faults are dropped, so the message names the earliest one found.
    if (ok()) {
        // An empty pointer names the whole description: fail("", "must be an object, not an
        // array") gives "the description must be an object, not an array".
        m_error = (at.empty() ? QStringLiteral("the description") : QString::fromStdString(at)) +
                  u' ' + what;
    }
}

void DescriptionReader::refuse(const std::string& at, const json& value, const QString& what) {
    fail(at, quoted(value) + u' ' + what);
}

bool DescriptionReader::object(const json& value, const std::string& at) {
    if (!ok()) {
        return false;
    }
    if (!value.is_object()) {
        fail(at, QStringLiteral("must be an object, not %1").arg(kindOf(value)));
        return false;
    }
    return true;
}

const json* DescriptionReader::member(const json& object, const std::string& at, const char* key) {
    if (!this->object(object, at)) {
        return nullptr;
    }
    // find is used because, for a missing key, at() throws and operator[] on a const object is
    // undefined.
    const auto found = object.find(key);
    if (found == object.end()) {
        fail(memberAt(at, key), QStringLiteral("is missing"));
        return nullptr;
    }
    return &*found;
}

const json* DescriptionReader::array(const json& object, const std::string& at, const char* key) {
    const json* value = member(object, at, key);
    if (value != nullptr && !value->is_array()) {
        fail(memberAt(at, key), QStringLiteral("must be an array, not %1").arg(kindOf(*value)));
        return nullptr;
    }
    return value;
}

QString DescriptionReader::text(const json& object, const std::string& at, const char* key) {
    const json* value = member(object, at, key);
    // A missing member keeps the fault that member() recorded and yields an empty text.
    return value != nullptr ? text(*value, memberAt(at, key)) : QString();
}

QString DescriptionReader::text(const json& value, const std::string& at) {
    if (!ok()) {
        return {};
    }
    if (!value.is_string()) {
        fail(at, QStringLiteral("must be a text, not %1").arg(kindOf(value)));
        return {};
    }
    // get_ref reads the string in place; it runs only after is_string() has passed, so it does not
    // throw.
    QString text = QString::fromStdString(value.get_ref<const std::string&>());
    if (!isWindows1250Encodable(text)) {
        refuse(at, value, QStringLiteral("holds characters the file cannot store (Windows-1250)"));
        return {};
    }
    return text;
}

int32_t DescriptionReader::number(const json& object, const std::string& at, const char* key) {
    const json* value = member(object, at, key);
    if (value == nullptr) {
        return 0;
    }
    // An unsigned number is compared as one: read as signed, 2^64 - 1 would
    // pass for -1.
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    // For example, 4294967295 arrives as unsigned and fails the first branch, -5 arrives as a
    // signed integer and passes the second, and 3.0 is a float, so it fails both.
    const bool fits = value->is_number_unsigned()
                          ? value->get<uint64_t>() <= static_cast<uint64_t>(kMax)
                          : value->is_number_integer() && value->get<int64_t>() >= kMin &&
                                value->get<int64_t>() <= kMax;
    if (!fits) {
        fail(memberAt(at, key), QStringLiteral("is not a 32-bit integer (it is %1)")
                                    .arg(value->is_number() ? quoted(*value) : kindOf(*value)));
        return 0;
    }
    // After the range check the value fits 32 bits whether it came in signed or unsigned, so
    // reading it as int64_t and narrowing keeps it exact.
    return static_cast<int32_t>(value->get<int64_t>());
}

}  // namespace tavora::tool
