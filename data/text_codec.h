#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The boundary between the program's text (QString) and the 8-bit
// Windows-1250 bytes that stored values and archive names are made of.
namespace tavora {

// Byte to character. The five bytes Windows-1250 leaves undefined read as the
// control characters of the same value, as Windows itself reads them.
QChar windows1250ToChar(unsigned char byte);

QString fromWindows1250(QByteArrayView bytes);

// Characters Windows-1250 cannot hold become '?'.
QByteArray toWindows1250(QStringView text);

// Whether every character of the text has a Windows-1250 byte.
bool isWindows1250Encodable(QStringView text);

// Upper-cases bytes the way the Polish system locale does for 8-bit text:
// a letter whose capital also has a Windows-1250 byte is replaced by it.
unsigned char upperWindows1250(unsigned char byte);
QByteArray upperWindows1250(QByteArrayView bytes);

// Compares two texts without regard to letter case, on their Windows-1250
// form (so two characters the code page cannot hold compare equal, as '?').
bool equalsNoCase(QStringView a, QStringView b);

// The text upper-cased through its Windows-1250 form and back.
QString upperThroughWindows1250(QStringView text);

// A hash that agrees with equalsNoCase: texts it finds equal hash equally.
size_t hashNoCase(QStringView text);

}  // namespace tavora
