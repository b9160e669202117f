/*
 * Reads the key=value lines of an about text: the bytes are cut into lines, each line is decoded
 * from Windows-1250, and a key is then looked up across those lines.
 */
#include "data/about_text.h"

#include "data/text_codec.h"

namespace tavora {

QStringList aboutTextLines(const QByteArray& bytes) {
    // Bytes after the first NUL are never looked at.
    const qsizetype nul = bytes.indexOf('\0');
    const qsizetype end = nul < 0 ? bytes.size() : nul;
    QStringList lines;
    qsizetype at = 0;
    while (at < end) {
        qsizetype stop = at;
        while (stop < end && bytes[stop] != '\r' && bytes[stop] != '\n') {
            ++stop;
        }
        lines << fromWindows1250(QByteArrayView(bytes.constData() + at, stop - at));
        at = stop;
        // CR LF is one ending; LF CR is two, the second starting an empty line.
        if (at < end && bytes[at] == '\r') {
            ++at;
        }
        if (at < end && bytes[at] == '\n') {
            ++at;
        }
    }
    return lines;
}

QString aboutValue(const QStringList& lines, QStringView key) {
    // Lines without "=" are skipped, and the first match wins over any later duplicate.
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals >= 0 && equalsNoCase(QStringView(line).left(equals), key)) {
            // Only the first "=" splits, so "Name=a=b" gives "a=b".
            return line.mid(equals + 1);
        }
    }
    return {};
}

}  // namespace tavora
