#include "app/authoring_tools.h"

#include "app/services.h"
#include "platform/settings.h"
#include "platform/startup_error.h"

AuthoringTools::AuthoringTools(const QDir& dataFolder, const std::shared_ptr<Settings>& settings,
                               quint32 seed)
    : m_loop(seed), m_scenes(m_engine, *m_window.contentItem(), QUrl("qrc:/qml/Duveru/Tools/workshop/"))
{
    if (!QDir().mkpath(dataFolder.absolutePath()))
        throw StartupError("cannot make the data folder " + dataFolder.path());
    QLocale::setDefault(QLocale(settings->text("device.culture")));
    m_platform.dataFolder = dataFolder;
    m_platform.settings = settings;
    m_platform.assets = assetsOf(*settings);

    m_window.setTitle("Duveru Tirvalo: authoring tools");
    m_window.setMinimumSize({1180, 720});
    m_window.resize(1280, 800);
    m_window.contentItem()->setSize(m_window.size());
    m_scenes.onFailure = [](const QString& why) { throw StartupError(why); };
    m_scenes.load("Workshop");
    m_window.show();
}
