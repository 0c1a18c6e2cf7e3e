#pragma once

#include <QDir>

#include <memory>

class Analytics;
class Assets;
class Attribution;
class Audio;
class Authentication;
class CloudDatabase;
class BackfillNetwork;
class ConsentPlatform;
class Device;
class EngineServices;
class GamesService;
class HttpClient;
class MediationNetwork;
class Notifications;
class Preferences;
class RemoteConfig;
class RemoteSettings;
class Settings;
class Store;
class ShareSheet;
class SocialNetwork;
class StoreReview;
class UdpClient;
class Video;

/// Everything that belongs to a machine or to a vendor. A port fills one in; `platform()` gives it.
/// Services may use those declared above them, and are destroyed before them.
struct Platform {
    Platform();
    Q_DISABLE_COPY_MOVE(Platform)
    ~Platform();

    QDir dataFolder;
    std::shared_ptr<Settings> settings;
    std::shared_ptr<Device> device;
    std::shared_ptr<Assets> assets;
    std::shared_ptr<Preferences> preferences;
    std::shared_ptr<Audio> audio;
    std::shared_ptr<Video> video;
    std::shared_ptr<HttpClient> http;
    std::shared_ptr<UdpClient> udp;
    std::shared_ptr<Notifications> notifications;

    std::shared_ptr<SocialNetwork> socialNetwork;
    std::shared_ptr<Authentication> authentication;
    std::shared_ptr<CloudDatabase> cloudDatabase;
    std::shared_ptr<GamesService> gamesService;
    std::shared_ptr<Attribution> attribution;
    std::shared_ptr<StoreReview> storeReview;
    std::shared_ptr<ShareSheet> shareSheet;

    std::shared_ptr<ConsentPlatform> consent;
    std::shared_ptr<MediationNetwork> mediation;
    std::shared_ptr<BackfillNetwork> backfill;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<EngineServices> engineServices;
    std::shared_ptr<Store> store;
    std::shared_ptr<RemoteSettings> remoteSettings;
    std::shared_ptr<RemoteConfig> remoteConfig;
};

Platform& platform();

/// Short for the service that everything uses.
Preferences& preferences();
