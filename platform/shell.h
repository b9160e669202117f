#pragma once

#include <QString>
#include <QUrl>

namespace tavora {

// Hands a local file or an address to the desktop's default program. The
// answer is not waited for; a failure shows only what the desktop shows.
void openWithDesktop(const QUrl& url);
void openFileWithDesktop(const QString& path);

}  // namespace tavora
