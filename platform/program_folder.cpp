/*
 * Picks the data folder from one check: whether the executable's folder holds Zestawy.
 */
#include "platform/program_folder.h"

#include <QDir>
#include <QFileInfo>

namespace tavora {

QString findProgramFolder(const QString& executableFolder) {
    const QDir here(executableFolder);
    QString folder =
        here.exists(QStringLiteral("Zestawy"))
            ? here.absolutePath()
            : QDir::cleanPath(here.absoluteFilePath(QStringLiteral("../share/tavora")));
    if (!folder.endsWith(u'/')) {
        folder += u'/';
    }
    return folder;
}

}  // namespace tavora
