// Test entry point with a QGuiApplication: pages are painted with fonts, which need one.
// Defining main here keeps the QCoreApplication entry point of quillbox_test_main (a static
// library) out of this program; its helpers and fixture paths are still used.

#include "render/bundled_fonts.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The Windows build copies the page's faces beside the test programs, as the installer does.
    quillbox::loadPageFontsWhereNotInstalled();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
