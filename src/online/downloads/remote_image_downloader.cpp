/*
 * Downloads each section's picture that this installation has not yet marked as whole. `start()`
 * reads the base address and launches `GetImageList()`, which waits, collects the file names and
 * starts a `DownloadFile()` for each unmarked name. Those routines overlap and share the counters
 * and `playerprefskey`, so both the key and the total must be set before the first one starts. The
 * marker in the preferences is written only after storing has succeeded, and it makes later
 * launches skip the picture.
 */
#include "online/downloads/remote_image_downloader.h"

#include "core/progress/game_data_controller.h"
#include "core/services/section_picture.h"
#include "engine/background_work.h"
#include "online/downloads/downloaded_file.h"
#include "online/web_addresses.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/http_client.h"
#include "platform/preferences.h"
#include "platform/settings.h"

#include <QCoreApplication>

void RemoteImageDownloader::start()
{
    ImageURL = platform().settings->url("backgrounds.ImageURL");
    if (!ImageURL.isEmpty())
        run(GetImageList());
}

Routine RemoteImageDownloader::GetImageList()
{
    Log::info("GetImageList starts");
    co_await wait(10s);
    while (!GameDataController::instance || !platform().device->isInternetReachable())
        co_await nextFrame();

    // Set before any `reportOnce()`, which appends it to the stage: a new version of the game gets
    // new keys and so sends its events again.
    playerprefskey = '-' + platform().device->platformName() + '-' + QCoreApplication::applicationVersion();
    // The first puzzle of a section names its picture. With 45 puzzles and 20 a section, the
    // indexes read would be 0, 20 and 40.
    for (int index = 0; index < progress().puzzleCount(); index += puzzlesPerSection) {
        const QString fileName = DownloadedPictures::fileNameOf(progress().puzzleList.at(index).puzzleLevel);
        // A rejected name is left out of the total as well, or `downloadedFiles` could never reach
        // `totalFiles`.
        if (DownloadedPictures::pathOf(fileName).isEmpty())
            Log::error(QString("\"%1\" is no name for a file").arg(fileName));
        else
            imagesToDownload.append(fileName);
    }
    totalFiles = int(imagesToDownload.size());

    for (const QString& fileName : std::as_const(imagesToDownload)) {
        if (isImagedSavedToPlayerPrefs(fileName)) {
            ++downloadedFiles;
            reportIfWhole();
            continue;
        }
        // Not awaited, so a picture that is slow or keeps failing does not hold up those after it.
        // The pause spreads out the requests.
        run(DownloadFile(fileName));
        co_await wait(2s);
    }
    Log::info("GetImageList ends");
}

Routine RemoteImageDownloader::DownloadFile(QString fileName)
{
    const QString path = DownloadedPictures::pathOf(fileName);
    const HttpRequest request{
        .url = addressOf(ImageURL, fileName), .timeout = 20s, .saveTo = downloadPathFor(path)};
    const HttpResponse response = co_await platform().http->send(request);
    // The lambda holds its own copies, so the background work does not depend on this routine's
    // variables.
    auto storing = inBackground([response, download = request.saveTo, path] {
        return storeDownload(response, download, path, whyNoPicture);
    });
    const QString error = co_await std::move(storing);
    if (error.isEmpty()) {
        ++downloadedFiles;
        m_hasDownloaded = true;
        setPlayerPrefs(fileName);
    } else {
        // It is tried again every few seconds for as long as the game runs.
        if (!m_failuresLogged.contains(fileName)) {
            m_failuresLogged.insert(fileName);
            Log::error(fileName + ": " + error);
        }
        co_await wait(5s);
        // The next attempt is a routine of its own, while this one runs on to the reports below.
        run(DownloadFile(fileName));
    }

    reportOnce("DownloadOperationStarted");
    reportIfWhole();
}

void RemoteImageDownloader::reportIfWhole() const
{
    // The last missing picture may come before the walk has counted the marked ones after it.
    if (downloadedFiles == totalFiles && m_hasDownloaded)
        reportOnce("DownloadOperationFinished");
}

void RemoteImageDownloader::reportOnce(const QString& stage) const
{
    const QString key = stage + playerprefskey;
    if (preferences().hasKey(key))
        return;
    // Stored before the event is sent, so the many later calls for the same stage stop at the
    // check above.
    preferences().setInt(key, 1);
    platform().engineServices->customEvent("DownloadOperation", {{key, 1}});
}

void RemoteImageDownloader::setPlayerPrefs(const QString& fileName)
{
    preferences().setInt(DownloadedPictures::markerOf(fileName), 1);
}

bool RemoteImageDownloader::isImagedSavedToPlayerPrefs(const QString& fileName)
{
    return preferences().hasKey(DownloadedPictures::markerOf(fileName));
}
