// Runs the tests inside a QApplication on the offscreen platform.
#include "Dialogs.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Recovery files go to a data folder of this test program's own: tests run side by side.
    const auto data = std::filesystem::temp_directory_path() / ("veltrom-gui-data-" + std::to_string(std::random_device{}()));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.string()));
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kAppTitle));
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return result;
}
