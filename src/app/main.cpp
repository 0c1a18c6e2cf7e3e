/*
 * Starts the program, as the game or as the authoring tools. The command line is read first, so
 * help and version are answered without a display; then come the settings, the display choice, the
 * Qt application and the event loop. A `StartupError` thrown on the way ends in one printed
 * message and a failing exit status.
 */
#include "app/authoring_tools.h"
#include "app/game.h"
#include "app/options.h"
#include "platform/assets.h"
#include "platform/desktop/dbus_notification_area.h"
#include "platform/desktop/desktop_audio.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/heap.h"
#include "platform/desktop/quit_signals.h"
#include "platform/desktop/real_time_clock.h"
#include "platform/settings.h"
#include "platform/startup_error.h"

#include <QGuiApplication>
#include <QIcon>

namespace {
Options readOptions(int argc, char** argv)
{
    // Qt allows one application object at a time. This one ends with the function, before `main`
    // makes the graphical one, and exists because `Options::parse` needs the name, version and
    // arguments from it.
    const QCoreApplication withoutDisplay(argc, argv);
    return Options::parse(QCoreApplication::arguments());
}

void chooseDisplay()
{
    const auto variables = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    // Unset and empty variables count alike. One of the three is enough to go on, so a platform
    // such as offscreen can be chosen without a display.
    if (std::ranges::all_of(variables, qEnvironmentVariableIsEmpty))
        throw StartupError("there is no display to open a window on");
    // OpenGL without a GPU is emulated, and far slower than drawing in software to begin with.
    const bool hasGpu = !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty();
    // A backend named in the environment wins. The call has an effect only before the first Qt
    // Quick window is made, so it must stay ahead of `play` and `openTools`.
    if (!hasGpu && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setSceneGraphBackend("software");
}

int play(const Options& options, const std::shared_ptr<Settings>& settings)
{
    const auto device = std::make_shared<DesktopDevice>(*settings);
    const Machine machine{
        .dataFolder = QDir(options.dataFolder).absolutePath(),
        .settings = settings,
        .device = device,
        .audio = std::make_shared<DesktopAudio>(),
        .notifications =
            std::make_shared<DesktopNotifications>(*device, std::make_shared<DBusNotificationArea>()),
    };
    Game game(machine, QRandomGenerator::global()->generate());
    game.window().setIcon(QIcon(platform().assets->find("Images/app_icon")));
    // Declared after the game, so it is destroyed first, while the loop and the window that it was
    // given still exist.
    const RealTimeClock clock(game.loop(), game.window());
    const int status = QGuiApplication::exec();
    // The event loop has ended here, but the game, its clock and the machine parts are still alive
    // for whatever quitting the loop sets off.
    game.loop().quit();
    return status;
}

int openTools(const Options& options, const std::shared_ptr<Settings>& settings)
{
    AuthoringTools tools(QDir(options.dataFolder).absolutePath(), settings,
                         QRandomGenerator::global()->generate());
    const RealTimeClock clock(tools.loop(), tools.window());
    return QGuiApplication::exec();
}
} // namespace

int main(int argc, char** argv)
try {
    keepTheHeapCompact();
    // The name must be set before the options are read: the default data folder is derived from
    // it, and the version answer prints it.
    QCoreApplication::setApplicationName("duveru-tirvalo");
    QCoreApplication::setApplicationVersion(DUVERU_VERSION);
    const Options options = readOptions(argc, argv);
    if (!options.answer.isEmpty()) {
        std::fputs(qUtf8Printable(options.answer), stdout);
        return EXIT_SUCCESS;
    }
    const auto settings = std::make_shared<Settings>();
    if (!options.settingsFile.isEmpty())
        settings->overlayFile(options.settingsFile);

    chooseDisplay();
    const QGuiApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("duveru-tirvalo");
    quitOnSignals();
    return options.opensTools ? openTools(options, settings) : play(options, settings);
} catch (const StartupError& error) {
    printError(error.what());
    return EXIT_FAILURE;
}
