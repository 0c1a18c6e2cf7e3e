#include "support/test_process.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

// The font libraries and GLib keep caches until the process ends, and Qt 6.4's software renderer does not
// free the texture of a stock control's image when its window goes.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libglib\nleak:QSGTexture::QSGTexture\n";
}

int main(int argc, char** argv)
{
    setUpTestProcess();
    testing::InitGoogleTest(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
