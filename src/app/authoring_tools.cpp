/*
 * Sets up the workshop window: the data folder and the platform come first, then the window's
 * size, and the scene is loaded before the window is shown. What goes wrong on the way is thrown
 * as `StartupError`.
 */
#include "app/authoring_tools.h"

#include "app/services.h"
#include "platform/settings.h"
#include "platform/startup_error.h"

#include <QScreen>

namespace {
constexpr QSize usualSize(1280, 800);
constexpr QSize leastSize(1180, 720);
// The window manager's frame is not known before the window is shown.
constexpr int roomForTitleBar = 60;

/// 1280 × 800, or as much of it as the room holds below a title bar.
QSize windowSizeFor(QSize room)
{
    return usualSize.boundedTo(room - QSize(0, roomForTitleBar));
}
} // namespace

AuthoringTools::AuthoringTools(const QDir& dataFolder, const std::shared_ptr<Settings>& settings,
                               quint32 seed, QSize room)
    : m_loop(seed), m_scenes(m_engine, *m_window.contentItem(), QUrl("qrc:/qml/Duveru/Tools/workshop/"))
{
    if (!QDir().mkpath(dataFolder.absolutePath()))
        throw StartupError("cannot make the data folder " + dataFolder.path());
    QLocale::setDefault(QLocale(settings->text("device.culture")));
    m_platform.dataFolder = dataFolder;
    m_platform.settings = settings;
    m_platform.assets = assetsOf(*settings);

    m_window.setTitle("Duveru Tirvalo: authoring tools");
    const QSize size = windowSizeFor(room.isEmpty() ? m_window.screen()->availableSize() : room);
    // The least size must not exceed the chosen one. A room of 1366 × 728 gives a window of 1280 ×
    // 668, and the least size shrinks to 1180 × 668.
    m_window.setMinimumSize(leastSize.boundedTo(size));
    m_window.resize(size);
    m_window.contentItem()->setSize(m_window.size());
    // Set before `load`, so that a failure to load already finds its handler.
    m_scenes.onFailure = [](const QString& why) { throw StartupError(why); };
    m_scenes.load("Workshop");
    m_window.show();
}
