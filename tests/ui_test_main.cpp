#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

// Window suites run on Qt's offscreen platform unless told otherwise.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    }
#ifdef TAVORA_TEST_SCALE_FACTOR
    // Suites of dense screens run with that many device pixels a layout pixel.
    qputenv("QT_SCALE_FACTOR", QByteArrayLiteral(TAVORA_TEST_SCALE_FACTOR));
#endif
    // The program keeps its per-user files under XDG_DATA_HOME: never the
    // real user's during a test.
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
