/*
 * Fixes Qt's platform and renderer, the time zone and the locale through environment variables.
 */
#include "support/test_process.h"

#include <QByteArray>

void setUpTestProcess()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // POSIX counts the offset westward, so -3 means three hours ahead of UTC.
    qputenv("TZ", "<+03>-3");
    qputenv("LC_ALL", "C.UTF-8");
}
