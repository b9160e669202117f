#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tavora {

struct ToolRun {
    int status = -1;
    QString out;
    QString err;
};

// Runs the built data tool, as an author or support would.
inline ToolRun runTool(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(TAVORA_DATA_TOOL), args);
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace tavora
