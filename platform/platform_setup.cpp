#include "platform/platform_setup.h"

#include <QByteArray>
#include <QtGlobal>

namespace tavora {

void choosePlatformBeforeApplication() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        return;
    }
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
    }
}

}  // namespace tavora
