#include <QApplication>
#include <gtest/gtest.h>

// The windows need an application object. The tests run on Qt's offscreen platform, also when
// CTest lists them at build time, outside the environment it gives the tests.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Gryt");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
