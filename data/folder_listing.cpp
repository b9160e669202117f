#include "data/folder_listing.h"

#include <QDir>
#include <QDirIterator>
#include <algorithm>
#include <optional>

namespace tavora {
namespace {

// The ending a mask such as "*.dat" asks for (".dat"; empty for "*"), or no
// value for a mask with other wildcards.
std::optional<QStringView> endingOf(const QString& mask) {
    if (!mask.startsWith(u'*')) {
        return std::nullopt;
    }
    const QStringView ending = QStringView(mask).sliced(1);
    for (QChar c : ending) {
        if (c == u'*' || c == u'?' || c == u'[') {
            return std::nullopt;
        }
    }
    return ending;
}

}  // namespace

QStringList listFiles(const QString& folder, const QString& mask) {
    // Without QDir::System pipes, sockets, devices and broken links are left
    // out.
    constexpr QDir::Filters kFiles = QDir::Files | QDir::Hidden;
    QStringList names;
    if (const std::optional<QStringView> ending = endingOf(mask)) {
        // The usual "*.ext", matched here: QDir's name filters would build a
        // regular expression for it at every listing.
        QDirIterator entries(folder, kFiles);
        while (entries.hasNext()) {
            entries.next();
            const QString name = entries.fileName();
            if (name.endsWith(*ending, Qt::CaseInsensitive)) {
                names.append(name);
            }
        }
    } else {
        // Without QDir::CaseSensitive the name filter ignores letter case.
        names = QDir(folder).entryList({mask}, kFiles, QDir::Unsorted);
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int order = QString::compare(a, b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
    return names;
}

}  // namespace tavora
