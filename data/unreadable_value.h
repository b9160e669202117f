#pragma once

#include <QString>
#include <QtGlobal>

namespace tavora {

// A value a data file holds but that cannot be read: its stored text does not
// decipher, or a number is missing or is no number. The game reads such a
// value as empty (or stops reading there); the tools show it as unreadable.
struct UnreadableValue {
    // The index of the record that holds it (a board, a player, an entry), or
    // -1 for a value of the file itself (a name, a count, a date).
    qsizetype record = -1;
    // The element's name as the reader asks for it ("NameZ", "W3", "Czas").
    QString element;
    bool operator==(const UnreadableValue&) const = default;
};

}  // namespace tavora
