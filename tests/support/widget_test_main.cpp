// Test entry point for widget tests: a QApplication on the offscreen platform, with the
// application's theme, as the product has it.

#include "ui/shell/theme.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    quillbox::applyTheme();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
