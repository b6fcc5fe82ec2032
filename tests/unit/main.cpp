#include <QGuiApplication>
#include <gtest/gtest.h>

// Controllers need no event loop; the application object only provides Qt's resources and fonts.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
