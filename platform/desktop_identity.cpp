/*
 * Builds the program icon from the compiled-in PNGs of each listed size. It also hands the desktop
 * id and the icon to Qt's application object.
 */
#include "platform/desktop_identity.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QString>

#include "look/picture_reading.h"

namespace tavora {
namespace {
// The pixel sizes of the icon compiled in; larger ones are drawn from 256.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
}  // namespace

QIcon programIcon() {
    QIcon icon;
    for (int size : kIconSizes) {
        // Since %1 appears twice, size 48 reads :/icons/hicolor/48x48/apps/org.tavora.Tavora.png,
        // read as PNG.
        icon.addPixmap(
            QPixmap::fromImage(readPictureFileAs(QStringLiteral(":/icons/hicolor/%1x%1/apps/%2.png")
                                                     .arg(size)
                                                     .arg(QLatin1String(kDesktopId)),
                                                 "png")));
    }
    return icon;
}

void setUpDesktopIdentity() {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
}

void giveWindowsTheProgramIcon() {
    QGuiApplication::setWindowIcon(programIcon());
}

}  // namespace tavora
