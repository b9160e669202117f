/*
 * Checks where findProgramFolder places the program's data. The executable's folder is used when
 * it holds a "Zestawy" subfolder; otherwise the answer is share/tavora beside the executable's
 * folder. Both answers end with a slash.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/program_folder.h"

namespace tavora {
namespace {

TEST(ProgramFolder, IsTheExecutablesFolderWhenItHoldsThePackages) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin/Zestawy")));
    // The answer is the folder given, with a trailing slash added.
    EXPECT_EQ(findProgramFolder(root.path() + QStringLiteral("/bin")),
              root.path() + QStringLiteral("/bin/"));
}

TEST(ProgramFolder, IsTheSharedDataFolderOfAnInstalledProgram) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
    // share/tavora is never created here, so the answer does not depend on that folder existing.
    EXPECT_EQ(findProgramFolder(root.path() + QStringLiteral("/bin")),
              root.path() + QStringLiteral("/share/tavora/"));
}

}  // namespace
}  // namespace tavora
