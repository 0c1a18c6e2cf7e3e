#include "app/services.h"

#include "platform/desktop/asset_folders.h"
#include "platform/desktop/desktop_http_client.h"
#include "platform/desktop/desktop_udp_client.h"
#include "platform/desktop/desktop_video.h"
#include "platform/desktop/preference_file.h"
#include "platform/sandbox/sandbox_analytics.h"
#include "platform/sandbox/sandbox_remote_values.h"
#include "platform/settings.h"

QStringList assetRoots(const Settings& settings)
{
    QStringList roots = {settings.text("assets.overlay"), AssetFolders::shippedRoot()};
    roots.removeAll(QString());
    return roots;
}

Services::Services(Machine machine, QQmlEngine& engine, QQuickItem& stage)
    : m_machine(std::move(machine)), m_sandbox(*m_machine.settings, *m_machine.device, m_machine.dataFolder),
      m_screen(engine, stage), m_events(m_sandbox), m_webServer(m_sandbox)
{
    m_machine.settings->setSandboxAddress(m_webServer.address());

    m_platform.dataFolder = m_machine.dataFolder;
    m_platform.settings = m_machine.settings;
    m_platform.device = m_machine.device;
    m_platform.audio = m_machine.audio;
    m_platform.notifications = m_machine.notifications;

    m_platform.assets = std::make_shared<AssetFolders>(assetRoots(*m_machine.settings));
    m_platform.preferences = std::make_shared<PreferenceFile>(m_machine.dataFolder);
    m_platform.video = std::make_shared<DesktopVideo>();
    m_platform.http = std::make_shared<DesktopHttpClient>();
    m_platform.udp = std::make_shared<DesktopUdpClient>();

    m_platform.analytics = std::make_shared<SandboxAnalytics>(m_sandbox, m_events);
    m_platform.engineServices = std::make_shared<SandboxEngineServices>(m_sandbox, m_events);
    m_platform.remoteSettings = std::make_shared<SandboxRemoteSettings>(m_sandbox);
    m_platform.remoteConfig = std::make_shared<SandboxRemoteConfig>(m_sandbox);
}
