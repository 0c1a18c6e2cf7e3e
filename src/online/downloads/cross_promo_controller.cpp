/*
 * Reads a list of promoted games from the first address that answers, then downloads their videos
 * one after another into the data folder. Parsing and file checks run in the background, while the
 * routines wait for them. The four lists share one index, which GetShowIndex moves on for the
 * panels; a panel may get an entry whose video has not arrived yet.
 */
#include "online/downloads/cross_promo_controller.h"

#include "core/progress/static_game_data_controller.h"
#include "engine/background_work.h"
#include "online/downloads/downloaded_file.h"
#include "online/downloads/promotion_lists.h"
#include "online/web_addresses.h"
#include "platform/http_client.h"
#include "platform/platform.h"
#include "platform/settings.h"

#include <QFileInfo>

namespace {
/// "_TR" for Turkish, and nothing for a language that has no list of its own.
QString languageSuffix()
{
    static const QHash<QLocale::Language, QString> languageIDs = {
        {QLocale::English, "EN"},  {QLocale::Arabic, "AR"},     {QLocale::German, "DE"},
        {QLocale::Spanish, "ES"},  {QLocale::French, "FR"},     {QLocale::Indonesian, "ID"},
        {QLocale::Italian, "IT"},  {QLocale::Japanese, "JP"},   {QLocale::Korean, "KR"},
        {QLocale::Polish, "PL"},   {QLocale::Portuguese, "PT"}, {QLocale::Russian, "RU"},
        {QLocale::Thai, "TH"},     {QLocale::Turkish, "TR"},    {QLocale::Vietnamese, "VN"},
        {QLocale::Chinese, "CN"},  {QLocale::Czech, "CZ"},      {QLocale::Hungarian, "HU"},
        {QLocale::Romanian, "RO"},
    };
    const QString id = languageIDs.value(QLocale().language());
    return id.isEmpty() ? id : '_' + id;
}
} // namespace

void CrossPromoController::start()
{
    const Settings& settings = *platform().settings;
    remoteGameFilename = settings.text("crossPromo.remoteGameFilename");
    serverURLHttps = settings.url("crossPromo.serverURLHttps");
    serverURLHttp = settings.url("crossPromo.serverURLHttp");
    serverVideoURLHttps = settings.url("crossPromo.serverVideoURLHttps");
    // With the entitlement no request is made, so the lists stay empty and GetShowIndex gives 0.
    if (!StaticGameDataController::hasNoAdsEntitlement())
        run(tryEachListAddress());
}

int CrossPromoController::GetShowIndex()
{
    // The step comes before the answer, so with three names the calls give 1, 2, 0, 1. With one
    // name or none the result is 0, which is a valid index only if the lists are not empty.
    showIndex = showIndex + 1 < names.size() ? showIndex + 1 : 0;
    return showIndex;
}

Routine CrossPromoController::tryEachListAddress()
{
    const QList<QUrl> bases = {serverURLHttps, serverURLHttp};
    // Both servers are asked for the language's list before either is asked for the general one.
    // An empty full address tells ReadGameFile to add the suffix itself. Each request is awaited,
    // so the flag is up to date before the next address is considered.
    for (const bool withLanguage : {true, false}) {
        for (const QUrl& base : bases) {
            const QUrl fullAddress = withLanguage ? QUrl() : addressOf(base, remoteGameFilename + ".txt");
            if (!m_wasListAnswered && !base.isEmpty())
                co_await ReadGameFile(base, fullAddress);
        }
    }
}

Routine CrossPromoController::ReadGameFile(QUrl base, QUrl fullAddress)
{
    if (fullAddress.isEmpty())
        fullAddress = addressOf(base, remoteGameFilename + languageSuffix() + ".txt");
    const HttpRequest request{.url = fullAddress};
    const HttpResponse response = co_await platform().http->send(request);
    if (!response.succeeded()) {
        Log::error(response.error);
        co_return;
    }
    // Set before parsing: an answer that turns out not to be a list still ends the search through
    // the addresses.
    m_wasListAnswered = true;

    auto parsing = inBackground([text = response.body] { return parseVideoList(splitLines(text)); });
    const std::optional<VideoList> list = co_await std::move(parsing);
    if (!list)
        co_return;
    for (const QString& name : list->badVideoNames)
        Log::error(QString("A promotion is left out: \"%1\" is no name for a video").arg(name));
    // All four lists grow together with no wait in between, so an index taken from the names fits
    // the others too. The local path relies on parseVideoList having let through only plain file
    // names.
    for (const PromotedGame& game : list->games) {
        names.append(game.name);
        androidAppBundleID.append(game.packageId);
        videoClipRemoteURL.append(addressOf(serverVideoURLHttps, game.videoFile));
        videoClipLocalURL.append(platform().dataFolder.filePath(game.videoFile));
    }
    run(DownloadVideoClips());
}

Routine CrossPromoController::DownloadVideoClips()
{
    for (qsizetype entry = 0; entry < names.size(); ++entry) {
        const QString path = videoClipLocalURL[entry];
        const QString fileName = QFileInfo(path).fileName();
        if (QFile::exists(path)) {
            // Before videos were checked, a login page could be kept as one, and never asked for again.
            auto checking = inBackground([path] { return removeUnlessItPasses(path, whyNoVideo); });
            const QString error = co_await std::move(checking);
            if (error.isEmpty())
                continue;
            Log::error(fileName + " is removed and asked for again: " + error);
        }
        // A video may be larger than an answer that is held in memory.
        const HttpRequest request{.url = videoClipRemoteURL[entry], .saveTo = downloadPathFor(path)};
        const HttpResponse response = co_await platform().http->send(request);
        // Failed responses go through here as well: storeDownload returns their error and removes
        // what was saved. The next entry is then tried at once, while a stored video is followed
        // by a short pause.
        auto storing = inBackground([response, download = request.saveTo, path] {
            return storeDownload(response, download, path, whyNoVideo);
        });
        const QString error = co_await std::move(storing);
        if (error.isEmpty())
            co_await wait(0.3s);
        else
            Log::error(fileName + ": " + error);
    }
}
