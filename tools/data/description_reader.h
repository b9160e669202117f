#pragma once

#include <QString>
#include <cstdint>
#include <string>

#include "tools/data/commands.h"

namespace tavora::tool {

// Reads the members of a JSON description with their types checked first, so
// that no value of the wrong type ever reaches nlohmann-json's throwing
// accessors. Members are named in messages by their JSON pointer
// ("/players/2/time"), `at` being the pointer of the object that holds them
// ("" for the description itself).
//
// The first fault is kept as a one-line message. After a fault every access
// answers an empty value, so a reader may go on and ask ok() once at the end.
class DescriptionReader {
public:
    // Whether `value` is an object; a fault names `at` otherwise.
    bool object(const json& value, const std::string& at);
    // The array member `key`; null (and a fault) when it is missing or no
    // array.
    const json* array(const json& object, const std::string& at, const char* key);
    // A text member. Texts are stored as Windows-1250, so one holding a
    // character that code page lacks is a fault, not a '?' written silently.
    QString text(const json& object, const std::string& at, const char* key);
    // The same for an element of an array, named by its own pointer.
    QString text(const json& value, const std::string& at);
    // An integer member within 32 bits.
    int32_t number(const json& object, const std::string& at, const char* key);

    // Records a fault of the caller's own finding (the first one is kept):
    // what is wrong with the value at `at`; refuse() shows the value too.
    void fail(const std::string& at, const QString& what);
    void refuse(const std::string& at, const json& value, const QString& what);

    bool ok() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }

private:
    // The member `key` of `object`, or null (and a fault) when `object` is no
    // object or lacks it.
    const json* member(const json& object, const std::string& at, const char* key);

    QString m_error;
};

}  // namespace tavora::tool
