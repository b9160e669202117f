/*
 * Thin wrappers over QDesktopServices::openUrl whose result is dropped; a path is made a file URL
 * first.
 */
#include "platform/shell.h"

#include <QDesktopServices>

namespace tavora {

void openWithDesktop(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

void openFileWithDesktop(const QString& path) {
    openWithDesktop(QUrl::fromLocalFile(path));
}

}  // namespace tavora
