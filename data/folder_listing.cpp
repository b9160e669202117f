#include "data/folder_listing.h"

#include <QDir>
#include <algorithm>

namespace tavora {

QStringList listFiles(const QString& folder, const QString& mask) {
    // Without QDir::CaseSensitive the name filter ignores letter case; without
    // QDir::System pipes, sockets, devices and broken links are left out.
    const QDir dir(folder);
    QStringList names = dir.entryList({mask}, QDir::Files | QDir::Hidden, QDir::Unsorted);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int order = QString::compare(a, b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
    return names;
}

}  // namespace tavora
