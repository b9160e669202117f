#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "data/configuration.h"
#include "tests/tools/tool_runner.h"

namespace tavora {
namespace {

TEST(ConfigCommand, WritesAFileTheGameReadsAndReadsItBack) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Tavora.ini"));
    ToolRun run = runTool({QStringLiteral("config"), QStringLiteral("write"), path,
                           QStringLiteral("--language"), QStringLiteral("ang"),
                           QStringLiteral("--skin"), QStringLiteral("Ivory"),
                           QStringLiteral("--pieces"), QStringLiteral("Kamienie łupane")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    Settings settings;
    ASSERT_TRUE(readSettings(path, settings));
    EXPECT_EQ(settings, (Settings{QStringLiteral("ang"), QStringLiteral("Ivory"),
                                  QStringLiteral("Kamienie łupane")}));

    run = runTool({QStringLiteral("config"), QStringLiteral("read"), path});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, QStringLiteral("language=ang\nskin=Ivory\npieces=Kamienie łupane\n"));
}

TEST(ConfigCommand, TellsAForeignOrMissingFileAndAWrongCall) {
    QTemporaryDir folder;
    const QString foreign = folder.filePath(QStringLiteral("other.ini"));
    QFile file(foreign);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[section]\nkey=value\n");
    file.close();
    EXPECT_EQ(runTool({QStringLiteral("config"), QStringLiteral("read"), foreign}).status, 1);
    EXPECT_EQ(runTool({QStringLiteral("config"), QStringLiteral("read"),
                       folder.filePath(QStringLiteral("none.ini"))})
                  .status,
              2);
    EXPECT_EQ(runTool({QStringLiteral("config"), QStringLiteral("write"), foreign,
                       QStringLiteral("--colour"), QStringLiteral("red")})
                  .status,
              2);
    EXPECT_EQ(runTool({QStringLiteral("config"), QStringLiteral("--help")}).status, 0);
}

}  // namespace
}  // namespace tavora
