#include "app/services.h"

#include "platform/desktop/asset_folders.h"
#include "platform/desktop/desktop_http_client.h"
#include "platform/desktop/desktop_udp_client.h"
#include "platform/desktop/desktop_video.h"
#include "platform/desktop/preference_file.h"
#include "platform/sandbox/sandbox_analytics.h"
#include "platform/sandbox/sandbox_attribution.h"
#include "platform/sandbox/sandbox_backfill_network.h"
#include "platform/sandbox/sandbox_cloud.h"
#include "platform/sandbox/sandbox_consent.h"
#include "platform/sandbox/sandbox_games_service.h"
#include "platform/sandbox/sandbox_mediation_network.h"
#include "platform/sandbox/sandbox_remote_values.h"
#include "platform/sandbox/sandbox_share_sheet.h"
#include "platform/sandbox/sandbox_social_network.h"
#include "platform/sandbox/sandbox_store.h"
#include "platform/sandbox/sandbox_store_review.h"
#include "platform/settings.h"

std::shared_ptr<Assets> assetsOf(const Settings& settings)
{
    // The overlay comes before the shipped root, and the order of this list is what tells
    // `AssetFolders` which is which.
    QStringList roots = {settings.text("assets.overlay"), AssetFolders::shippedRoot()};
    // An empty path is dropped instead of being handed on as a folder.
    roots.removeAll(QString());
    // The two settings are read once, here. `AssetFolders` gets only the resulting list and mode,
    // so changing the settings later does not alter assets that have already been made.
    const bool levelsAlone = settings.flag("assets.levelsAlone");
    return std::make_shared<AssetFolders>(roots, levelsAlone ? AssetFolders::Folders::Whole
                                                             : AssetFolders::Folders::FileByFile);
}

// Fields are built in the order in which the class declares them, whatever this list says.
// `m_machine` has to stay first, because the sandbox reads from it after the parameter has been
// moved away; the screen, the event file and the web server follow. `m_platform` is declared last
// and so destroyed first, which drops its hold on the services before the sandbox parts go.
Services::Services(Machine machine, QQmlEngine& engine, QQuickItem& stage)
    : m_machine(std::move(machine)), m_sandbox(*m_machine.settings, *m_machine.device, m_machine.dataFolder),
      m_screen(engine, stage), m_events(m_sandbox), m_webServer(m_sandbox)
{
    // The web server is already built, so its address is known. `m_platform` gets this same
    // settings object below, so the address is in place before any service is made.
    m_machine.settings->setSandboxAddress(m_webServer.address());

    m_platform.dataFolder = m_machine.dataFolder;
    m_platform.settings = m_machine.settings;
    m_platform.device = m_machine.device;
    m_platform.audio = m_machine.audio;
    m_platform.notifications = m_machine.notifications;

    m_platform.assets = assetsOf(*m_machine.settings);
    // Preferences live in the data folder, so a different `--data-dir` brings separate progress.
    m_platform.preferences = std::make_shared<PreferenceFile>(m_machine.dataFolder);
    m_platform.video = std::make_shared<DesktopVideo>();
    m_platform.http = std::make_shared<DesktopHttpClient>();
    m_platform.udp = std::make_shared<DesktopUdpClient>();

    m_platform.socialNetwork = std::make_shared<SandboxSocialNetwork>(m_sandbox, m_screen, m_events);
    m_platform.authentication = std::make_shared<SandboxAuthentication>(m_sandbox);
    m_platform.cloudDatabase = std::make_shared<SandboxCloudDatabase>(m_sandbox);
    m_platform.gamesService = std::make_shared<SandboxGamesService>(m_sandbox, m_screen);
    m_platform.attribution = std::make_shared<SandboxAttribution>(m_sandbox, m_events);
    m_platform.storeReview = std::make_shared<SandboxStoreReview>(m_sandbox, m_screen);
    m_platform.shareSheet = std::make_shared<SandboxShareSheet>(*m_machine.device, m_screen);

    m_platform.consent = std::make_shared<SandboxConsent>(m_sandbox, m_screen);
    m_platform.mediation = std::make_shared<SandboxMediationNetwork>(m_sandbox, m_screen);
    m_platform.backfill = std::make_shared<SandboxBackfillNetwork>(m_sandbox, m_screen);
    m_platform.analytics = std::make_shared<SandboxAnalytics>(m_sandbox, m_events);
    m_platform.engineServices = std::make_shared<SandboxEngineServices>(m_sandbox, m_events);
    m_platform.store = std::make_shared<SandboxStore>(m_sandbox, m_screen);
    m_platform.remoteSettings = std::make_shared<SandboxRemoteSettings>(m_sandbox);
    m_platform.remoteConfig = std::make_shared<SandboxRemoteConfig>(m_sandbox);
}
