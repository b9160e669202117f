#include <gtest/gtest.h>
#include <link.h>

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QString>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/desktop_identity.h"

namespace tavora {
namespace {

QByteArray sourceFile(const QString& relative) {
    QFile file(QStringLiteral(TAVORA_SOURCE_DIR "/") + relative);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
    return file.readAll();
}

TEST(DesktopIdentity, GroupsTheWindowsUnderTheDesktopEntryAndGivesThemTheIcon) {
    setUpDesktopIdentity();
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.tavora.Tavora"));
    giveWindowsTheProgramIcon();
    const QIcon icon = QGuiApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        EXPECT_EQ(icon.pixmap(QSize(size, size)).size(), QSize(size, size)) << size;
    }
}

// Whether the dynamic loader holds a library whose path contains `part`.
bool libraryLoaded(const char* part) {
    bool found = false;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            const auto* wanted = static_cast<std::pair<const char*, bool*>*>(data);
            if (info->dlpi_name != nullptr && std::strstr(info->dlpi_name, wanted->first)) {
                *wanted->second = true;
            }
            return 0;
        },
        std::make_unique<std::pair<const char*, bool*>>(part, &found).get());
    return found;
}

// Asked to find out what a picture is, Qt loads every image-format plugin;
// the icon is read as PNG only, and none is loaded for it.
TEST(DesktopIdentity, TheIconIsReadWithoutLoadingImagePlugins) {
    const QIcon icon = programIcon();
    ASSERT_EQ(icon.pixmap(QSize(48, 48)).size(), QSize(48, 48));
    EXPECT_FALSE(libraryLoaded("/imageformats/"));
}

TEST(DesktopIdentity, TheDesktopEntryTheMetainfoAndTheIconShareTheId) {
    const QString id = QString::fromLatin1(kDesktopId);
    const QByteArray entry = sourceFile(QStringLiteral("desktop/%1.desktop").arg(id));
    EXPECT_TRUE(entry.contains("\nIcon=" + id.toLatin1() + "\n"));
    const QByteArray metainfo = sourceFile(QStringLiteral("desktop/%1.metainfo.xml").arg(id));
    EXPECT_TRUE(metainfo.contains("<id>" + id.toLatin1() + "</id>"));
    // The icon compiled in is the theme's own picture.
    const QByteArray theme =
        sourceFile(QStringLiteral("desktop/icons/hicolor/48x48/apps/%1.png").arg(id));
    QFile compiled(QStringLiteral(":/icons/hicolor/48x48/apps/%1.png").arg(id));
    ASSERT_TRUE(compiled.open(QIODevice::ReadOnly));
    EXPECT_EQ(compiled.readAll(), theme);
}

}  // namespace
}  // namespace tavora
