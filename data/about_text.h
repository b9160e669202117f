#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// The "about.txt" of a skin or piece-set archive: 8-bit Windows-1250 lines of
// the form key=value, read the way the game always read them.
namespace tavora {

// Splits the text into lines. A line ends at CR LF, at a lone CR or at a lone
// LF; the first NUL byte ends the whole text. A last line without an ending
// counts; an ending with nothing after it starts no further line, so "" and
// "\0..." have no lines and "\r\n" has one empty line.
QStringList aboutTextLines(const QByteArray& bytes);

// The value of `key`: everything after the first "=" of the first line whose
// text before that "=" equals the key without regard to letter case. Nothing
// is trimmed, so "Name =x" does not hold the key "Name", and "Name= x" gives
// " x". A missing key gives the empty text, as does a key with nothing after
// its "=" (the two are not told apart).
QString aboutValue(const QStringList& lines, QStringView key);

}  // namespace tavora
