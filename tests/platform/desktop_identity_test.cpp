#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QString>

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
