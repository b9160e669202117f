/*
 * Exercises the tool's config command. write turns the --language, --skin and --pieces options
 * into an ini file that readSettings must load as the same Settings, and read prints them back as
 * key=value lines. A value that could not read back as written is refused with status 2, one error
 * line naming the option, and no file: this covers line breaks, characters outside Windows-1250
 * and more than 500 characters. A file that opens but is not a settings file reads with status 1,
 * while a missing file or an unknown option gives status 2.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "data/configuration.h"
#include "tests/tools/tool_runner.h"

namespace tavora {
namespace {

// Polish letters in the pieces name check that non-ASCII characters survive both the written file
// and the printed read-out.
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

    // read prints the three keys in the fixed order language, skin, pieces, each line ended by a
    // newline.
    run = runTool({QStringLiteral("config"), QStringLiteral("read"), path});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, QStringLiteral("language=ang\nskin=Ivory\npieces=Kamienie łupane\n"));
}

TEST(ConfigCommand, RefusesAValueThatWouldNotReadBackAsWritten) {
    const struct {
        const char* option;
        QString value;
        const char* message;
    } cases[] = {
        {"--skin", QStringLiteral("Zima\nWiosna"), "line break"},
        {"--pieces", QStringLiteral("Klasyk\r"), "line break"},
        {"--language", QStringLiteral("\r\n"), "line break"},
        {"--skin", QStringLiteral("Жёлтый"), "Windows-1250"},
        {"--pieces", QStringLiteral("Klasyk \U0001F600"), "Windows-1250"},
        {"--skin", QString(501, u'a'), "at most 500"},
    };
    for (const auto& c : cases) {
        // A fresh folder for each case, so the exists check sees only what this case might have
        // written.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Tavora.ini"));
        const ToolRun run =
            runTool({QStringLiteral("config"), QStringLiteral("write"), path, c.option, c.value});
        EXPECT_EQ(run.status, 2) << c.option << " " << c.value.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.message)) &&
                    run.err.contains(QLatin1String(c.option)))
            << run.err.toStdString();
        // A single error line and no file: the refusal happens before anything is written.
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(path)) << c.value.toStdString();
    }
}

TEST(ConfigCommand, WritesTheLongestValueTheGameReadsWhole) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Tavora.ini"));
    // At 500 characters this is the longest value accepted, since 501 is refused above. The
    // trailing 'x' shows that the last character is kept and the value is not cut short.
    const QString longest = QString(499, u'ż') + u'x';
    ASSERT_EQ(runTool({QStringLiteral("config"), QStringLiteral("write"), path,
                       QStringLiteral("--skin"), longest})
                  .status,
              0);
    Settings settings;
    ASSERT_TRUE(readSettings(path, settings));
    EXPECT_EQ(settings.skinName, longest);
}

// Status 1 marks a file that exists but is not a settings file, 2 marks a missing file or an
// unrecognised option, and 0 marks --help.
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
