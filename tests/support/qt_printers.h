#pragma once

// Given to every test program (compiled in with -include): a failed
// comparison of texts prints them as text, not as the bytes of a QString.

#include <QByteArray>
#include <QString>
#include <ostream>

inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << text;
}
