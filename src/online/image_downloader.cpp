/*
 * Fetches the data and pictures of a rotating app banner and of a promotion dialog, as two
 * independent routines launched by `start()`. Each waits, reads a text file in the player's
 * language or else the default one, and then fetches the pictures that file names, one after
 * another. Splitting and decoding run in the background, and the results are written to the public
 * fields. The ready flags are set last, and they mean that every picture has been tried, not that
 * every picture arrived.
 */
#include "online/image_downloader.h"

#include "core/progress/static_game_data_controller.h"
#include "core/storage/codecs.h"
#include "core/storage/serialization_error.h"
#include "engine/background_work.h"
#include "online/promotion_lists.h"
#include "online/web_addresses.h"
#include "online/web_picture.h"
#include "platform/device.h"
#include "platform/http_client.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace {
constexpr auto filePrefix = "nalvorespiquandel_";
constexpr auto defaultFileName = "nalvorespiquandel_tr.txt";
constexpr auto promoteNumberKey = "promoteNumber";
constexpr Seconds startDelay = 5s;
constexpr int appCount = 3;

std::future<HttpResponse> ask(const QUrl& address, HttpRequest::Method method = HttpRequest::Method::Get)
{
    return platform().http->send({.url = address, .method = method});
}

std::future<QStringList> linesOf(const HttpResponse& response)
{
    // Only the body is captured, so the background work does not depend on the response staying
    // alive.
    return inBackground([text = response.body] { return splitLines(text); });
}

/// Whoever sets "Accept-Encoding" by hand is given the body as it came.
WebPicture unpackAndDecode(const HttpResponse& response)
try {
    const QByteArray encoding = response.headers.value("content-encoding").toLower();
    // With any other encoding, or no such header, the body is decoded as it is.
    const bool isPacked = encoding == "gzip" || encoding == "deflate";
    return WebPicture::decode(isPacked ? Zelto::ZeltoLibs::Utils::GZip::inflated(response.body)
                                       : response.body);
} catch (const SerializationError& error) {
    // A body that cannot be unpacked looks to the caller like one that cannot be decoded: a null
    // image with an error text. One check covers both.
    return {{}, error.what()};
}
} // namespace

void ImageDownloader::start()
{
    // Checked once. A launch that begins offline fetches nothing, even if the connection comes
    // back later.
    if (!platform().device->isInternetReachable() || StaticGameDataController::hasNoAdsEntitlement())
        return;
    serverURL = platform().settings->url("promotions.serverURL");
    serverDialogURL = platform().settings->url("promotions.serverDialogURL");
    localeLanguage = preferences().getString("language", "en");
    if (!serverURL.isEmpty())
        run(SetBannerImage());
    if (!serverDialogURL.isEmpty())
        run(SetDialogImage());
}

// The returned struct holds references, so assigning to `app(2).name` changes `app2Name` itself,
// even though the struct is a temporary. A number outside 1 to 3 makes `at()` throw.
ImageDownloader::App ImageDownloader::app(int number)
{
    const std::array<App, appCount> apps = {{{app1Name, app1Link, app1Texture},
                                             {app2Name, app2Link, app2Texture},
                                             {app3Name, app3Link, app3Texture}}};
    return apps.at(number - 1);
}

int ImageDownloader::bannersInUse() const
{
    // Limits only from above: 7 becomes 3, while 0 or a negative count passes through and leaves
    // the loop over the banners with nothing to do.
    return std::min(bannerCount, appCount);
}

QUrl ImageDownloader::fileInLanguage(const QUrl& base) const
{
    return addressOf(base, filePrefix + localeLanguage + ".txt");
}

Routine ImageDownloader::SetBannerImage()
{
    co_await wait(startDelay);
    co_await readGameFile();
}

Routine ImageDownloader::readGameFile()
{
    QUrl address = fileInLanguage(serverURL);
    // Only asks whether the file for this language can be had. If not, the default file is fetched
    // instead, and a failure of that one ends the routine.
    const HttpResponse head = co_await ask(address, HttpRequest::Method::Head);
    if (!head.succeeded()) {
        Log::error(head.error + " with head " + address.toString());
        address = addressOf(serverURL, defaultFileName);
    }
    const HttpResponse response = co_await ask(address);
    if (!response.succeeded()) {
        Log::error(response.error + " " + address.toString());
        co_return;
    }
    if (response.body.isEmpty()) {
        Log::error("long string is null or empty");
        co_return;
    }
    const QStringList lines = co_await linesOf(response);
    if (!takeBannerFile(lines))
        co_return;
    // A failed download ends only its own routine, so the remaining banners are still tried and
    // the flag below is still set.
    for (int number = 1; number <= bannersInUse(); ++number)
        co_await downloadBannerImage(number, addressOf(serverURL, app(number).name + "_banner.png"));
    isReadyToSetImages = true;
}

bool ImageDownloader::takeBannerFile(const QStringList& lines)
{
    if (lines.isEmpty()) {
        Log::error("lines count o :0");
        return false;
    }
    const BannerFile file = parseBannerFile(lines, QLocale());
    // `packageIds` holds three entries or none, which keeps `app(number)` in range. `value()`
    // gives an empty link where the file has fewer links than games.
    for (int number = 1; number <= file.packageIds.size(); ++number) {
        app(number).name = file.packageIds[number - 1];
        app(number).link = file.links.value(number - 1);
    }
    if (file.count) {
        bannerCount = *file.count;
        Log::info(QString("banner count %1").arg(bannerCount));
    }
    // Tested after the names, links and count have been taken, so those stay changed even when
    // false is returned.
    if (file.badLine) {
        Log::error(*file.badLine);
        return false;
    }
    // Without a duration in the file the present one is kept, 10 seconds unless it was changed.
    bannerDuration = Seconds(file.duration.value_or(bannerDuration.count()));
    Log::info(QString("bannerDuration %1").arg(bannerDuration.count()));
    return true;
}

Routine ImageDownloader::downloadBannerImage(int number, QUrl address)
{
    HttpRequest request{.url = address};
    // Because this request names its encodings itself, the body has to go through
    // `unpackAndDecode()` rather than straight to `WebPicture::decode()`.
    request.headers = {
        {"Accept", "*/*"}, {"Accept-Encoding", "gzip, deflate"}, {"User-Agent", "runscope/0.1"}};
    const HttpResponse response = co_await platform().http->send(request);
    if (!response.succeeded()) {
        Log::error("hata var hata " + response.error);
        co_return;
    }
    auto decoding = inBackground([response] { return unpackAndDecode(response); });
    const WebPicture picture = co_await std::move(decoding);
    if (picture.image.isNull()) {
        Log::error("hata  " + picture.error);
        co_return;
    }
    Log::info("oldu  " + address.toString());
    app(number).texture = picture.image;
}

void ImageDownloader::changeBanner()
{
    // An app without a picture is passed over: the previous texture and link stay for its turn,
    // and the rotation still moves on.
    if (const App active = app(activeBanner); !active.texture.isNull()) {
        activeTexture = active.texture;
        GooglePlayOrAppStoreLink = storePageOf(active.name);
    }
    // With three banners in use the numbers run 1, 2, 3, 1. With none in use it stays at 1, so
    // `app()` is never given 0.
    activeBanner = activeBanner < bannersInUse() ? activeBanner + 1 : 1;
    bannerDurationCounter = bannerDuration;
}

Routine ImageDownloader::SetDialogImage()
{
    co_await wait(startDelay);
    co_await readDialogGameFile();
    // The first flag means that the code is new, the second that the package name is known. The
    // picture addresses are built from that name.
    if (isShownDialogImage && isDialogFileDownLoadCompleted)
        co_await downloadDialogImages();
}

Routine ImageDownloader::readDialogGameFile()
{
    QUrl address = fileInLanguage(serverDialogURL);
    const HttpResponse head = co_await ask(address, HttpRequest::Method::Head);
    if (!head.succeeded())
        address = addressOf(serverDialogURL, defaultFileName);
    const HttpResponse response = co_await ask(address);
    if (!response.succeeded()) {
        Log::error(response.error);
        co_return;
    }
    constexpr int longestLoggedText = 1000;
    // The limit counts bytes, not characters, so the logged text may end in the middle of a
    // letter.
    Log::info("file :" + QString::fromUtf8(response.body.left(longestLoggedText)));

    const QStringList lines = co_await linesOf(response);
    const std::optional<DialogFile> file = parseDialogFile(lines);
    if (!file)
        co_return;
    promoteCode = file->code;
    // This call also stores the code, before any picture is fetched.
    isShownDialogImage = checkPromoteNumber(promoteCode);
    if (!isShownDialogImage)
        co_return;
    promoteAppName = file->packageId;
    GooglePlayOrAppStoreLinkForDialog = storePageOf(promoteAppName);
    isDialogFileDownLoadCompleted = true;
}

bool ImageDownloader::checkPromoteNumber(int code)
{
    // `hasKey()` comes first so that a code counts as new when none was ever stored, whatever
    // `getInt()` gives for a missing key.
    if (preferences().hasKey(promoteNumberKey) && preferences().getInt(promoteNumberKey) == code)
        return false;
    preferences().setInt(promoteNumberKey, code);
    return true;
}

Routine ImageDownloader::downloadDialogImages()
{
    static constexpr std::array endings = {"_main.png", "_yes.png", "_no.png"};
    // The number advances with the ending: 1 is "_main.png", 2 is "_yes.png" and 3 is "_no.png".
    // `downloadDialogImage()` relies on this order.
    for (int number = 1; const char* ending : endings)
        co_await downloadDialogImage(number++, addressOf(serverDialogURL, promoteAppName + ending));
    isReadyToSetDialogImages = true;
}

Routine ImageDownloader::downloadDialogImage(int number, QUrl address)
{
    const HttpResponse response = co_await ask(address);
    if (!response.succeeded()) {
        Log::error(response.error);
        co_return;
    }
    auto decoding = inBackground([bytes = response.body] { return WebPicture::decode(bytes); });
    const WebPicture picture = co_await std::move(decoding);
    if (picture.image.isNull())
        Log::error(picture.error);
    // Same order as the endings, so number 3, "_no.png", lands in `promoteCancel`. After a
    // decoding error the null image is stored too.
    const std::array pictures = {&promoteMain, &promoteYes, &promoteCancel};
    *pictures.at(number - 1) = picture.image;
}
