/*
 * Serves pictures from a local test site and checks that the game fetches one for each section in
 * the background, marks those that arrived and shows them in place of the built-in ones. The first
 * request comes about ten seconds after the start, the next two seconds later, and a failed
 * picture is tried again after five. Most expectations rest on those times, so the waits in a test
 * add up and cannot be changed singly. A marker in the preferences, not the file alone, says that
 * a picture is there.
 */
#include "online/downloads/remote_image_downloader.h"
#include "platform/files.h"
#include "support/game_driver.h"
#include "support/test_site.h"

#include <QScopeGuard>

namespace {
using testing::ElementsAre;
using testing::IsEmpty;

const QColor magenta(220, 20, 200);

class BackgroundDownload : public GameTest {
protected:
    BackgroundDownload()
    {
        // Two sections, the second with one level.
        game.levels.resize(puzzlesPerSection + 1);
        game.settings().set("backgrounds.ImageURL", site.url("/imagesfennmark/"));
        site.serve(first, picture);
        site.serve(second, picture);
    }

    QStringList markers() const { return game.savedPreferences().keys().filter("SavedImage"); }
    // The second star also catches a partial file with an extra ending after ".jpg".
    QStringList pictureFiles() const { return game.dataFolder().entryList({"*.jpg*"}); }

    /// At the left edge of the picture, where nothing covers it. A wide window shows bars beside it.
    QColor backgroundColor(const QString& screenshot)
    {
        // The picture's corner is turned into window coordinates first; three pixels further in,
        // the sample is clear of the edge itself.
        const QPointF edge = game.item("background").mapToScene({0, 0});
        return game.screenshot(screenshot).pixelColor(int(edge.x()) + 3, int(edge.y()) + 300);
    }

    const QString first = "/imagesfennmark/istanbul1.jpg";
    const QString second = "/imagesfennmark/istanbul2.jpg";
    const QByteArray picture = plainPicture(magenta, "jpeg");
    TestSite site;
};

TEST_F(BackgroundDownload, PicturesComeOneEveryTwoSecondsOnceAnInstallation)
{
    // The version belongs to the whole process. The guard resets it however the test ends, since a
    // later test expects event names with nothing after the last dash.
    const auto restoreVersion = qScopeGuard([] { QCoreApplication::setApplicationVersion({}); });
    QCoreApplication::setApplicationVersion("1.2");
    game.start();
    game.advance(9.9s);
    EXPECT_THAT(site.requests(), IsEmpty());
    // At 11.9 seconds only the first picture, due at about 10, has come. The second is due at
    // about 12, so the next half second brings it and the closing event.
    game.advance(2s);
    EXPECT_THAT(markers(), ElementsAre("SavedImageistanbul1.jpg"));
    EXPECT_THAT(game.parametersOf("DownloadOperation").keys(),
                ElementsAre("DownloadOperationStarted-Test-1.2"));
    game.advance(0.5s);
    EXPECT_THAT(markers(), ElementsAre("SavedImageistanbul1.jpg", "SavedImageistanbul2.jpg"));
    EXPECT_THAT(game.parametersOf("DownloadOperation").keys(),
                ElementsAre("DownloadOperationFinished-Test-1.2"));
    EXPECT_EQ(Files::read(game.dataFolder().filePath("istanbul2.jpg")), picture);

    game.restart();
    game.advance(3s);
    // Marked pictures count as downloaded in a new launch, although no further request was made
    // and no event sent.
    EXPECT_EQ(RemoteImageDownloader::instance->downloadedFiles, 2);
    EXPECT_EQ(site.requests().size(), 2);
    EXPECT_EQ(game.events().count("DownloadOperation"), 2);
}

TEST_F(BackgroundDownload, TheLaunchThatCompletesTheSetReportsItsEndOnceWhateverTheOrder)
{
    const QString third = "/imagesfennmark/istanbul3.jpg";
    struct Order {
        const char* name;
        QStringList markedAtStart;
        /// Fails its first attempt, and comes when it is tried again after the walk has ended.
        QString comesLate;
        bool isReported;
    };
    // Whatever the position of the missing pictures, a launch that had at least one to fetch
    // reports its end. With everything marked at the start there is nothing to report.
    const Order orders[] = {
        {"none marked", {}, {}, true},
        {"the missing one first", {"istanbul2.jpg", "istanbul3.jpg"}, {}, true},
        {"the missing one between", {"istanbul1.jpg", "istanbul3.jpg"}, {}, true},
        {"the missing one last", {"istanbul1.jpg", "istanbul2.jpg"}, {}, true},
        {"the missing ones around a marked one", {"istanbul2.jpg"}, {}, true},
        {"the first one late", {"istanbul3.jpg"}, first, true},
        {"all marked", {"istanbul1.jpg", "istanbul2.jpg", "istanbul3.jpg"}, {}, false},
    };
    site.serve(third, picture);
    for (const Order& order : orders) {
        SCOPED_TRACE(order.name);
        // Each case needs an installation without earlier markers or events, so it has its own
        // driver instead of the fixture's game.
        GameDriver installation;
        // Two full sections and one level more make three sections, hence three pictures.
        installation.levels.resize(2 * puzzlesPerSection + 1);
        installation.settings().set("backgrounds.ImageURL", site.url("/imagesfennmark/"));
        QVariantMap markers;
        // Only the marker is set and no file is written: the downloader must go by the marker.
        for (const QString& name : order.markedAtStart)
            markers.insert("SavedImage" + name, 1);
        if (!order.comesLate.isEmpty())
            site.serve(order.comesLate, TestSite::status(503));
        installation.startAt({.preferences = markers});
        installation.advance(3s);
        // The retry of the late picture now succeeds. For the other cases this serves the same
        // page as before.
        site.serve(first, picture);
        installation.advance(20s);
        EXPECT_EQ(RemoteImageDownloader::instance->downloadedFiles, 3);
        // The second launch must add no report, so the total stays at two: one for the start and
        // one for the end.
        installation.restart();
        installation.advance(20s);

        const QStringList reports = installation.events().filter("DownloadOperation");
        if (order.isReported) {
            EXPECT_EQ(reports.size(), 2);
            EXPECT_THAT(installation.parametersOf("DownloadOperation").keys(),
                        ElementsAre("DownloadOperationFinished-Test-"));
        } else {
            EXPECT_THAT(reports, IsEmpty());
        }
    }
}

TEST_F(BackgroundDownload, NothingIsAskedUntilTheInternetIsReachable)
{
    game.device().isOnline = false;
    game.start();
    // Longer than the usual ten seconds before the first request, so once the device is online the
    // request is due at once and comes within 0.2 seconds.
    game.advance(15s);
    EXPECT_THAT(site.requests(), IsEmpty());
    game.device().isOnline = true;
    game.advance(0.2s);
    EXPECT_THAT(site.requests(), ElementsAre("GET " + first));
}

TEST_F(BackgroundDownload, OnlyAPictureIsMarkedAndAnythingElseIsTriedAgainAfterFiveSeconds)
{
    // Several of these arrive with a success status, so the content has to be checked too. The SVG
    // is an image format, yet it must not be taken for a picture.
    const TestSite::Page failures[] = {
        TestSite::status(500),
        TestSite::whole("<html>Ağa bağlanmak için giriş yapın</html>"),
        TestSite::whole("<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>"),
        TestSite::whole(""),
        TestSite::cutOff(picture),
        TestSite::redirect("file:///etc/hostname"),
    };
    game.levels.resize(1);
    site.serve(first, TestSite::status(404));
    game.start();
    game.advance(10.5s);
    for (qsizetype attempts = 1; const TestSite::Page& failure : failures) {
        // Sets the answer to the next attempt; the previous answer was given before this pass
        // began. Nothing may be asked after four seconds, and one more request must be there after
        // 5.05.
        site.serve(first, failure);
        game.advance(4s);
        EXPECT_EQ(site.requests().size(), attempts);
        game.advance(1.05s);
        EXPECT_EQ(site.requests().size(), ++attempts);
        EXPECT_THAT(markers() + pictureFiles(), IsEmpty());
    }
    // Only the start has been reported, since the set is not complete.
    EXPECT_EQ(game.events().count("DownloadOperation"), 1);

    // A redirect within the site is followed, unlike the one to a local file above, and the
    // picture is marked under the name that was asked for.
    site.serve(first, TestSite::redirect(second));
    game.advance(5s);
    EXPECT_THAT(markers(), ElementsAre("SavedImageistanbul1.jpg"));
    EXPECT_EQ(game.events().count("DownloadOperation"), 2);
}

TEST_F(BackgroundDownload, EachFailingPictureIsLoggedOnceALaunchWithWhy)
{
    struct Failure {
        QString file;
        TestSite::Page page;
        QString reason;
    };
    const Failure failures[] = {
        {"istanbul1.jpg", TestSite::status(404), "Not Found"},
        {"istanbul2.jpg", TestSite::whole("<html>Ağa bağlanmak için giriş yapın</html>"), "no picture"},
        {"istanbul3.jpg", TestSite::cutOff(picture), "closed"},
    };
    game.levels = FixtureLevels::regularList().first(2 * puzzlesPerSection + 1);
    for (const Failure& failure : failures)
        site.serve("/imagesfennmark/" + failure.file, failure.page);
    const auto logged = [&](const QString& file) { return game.log.lines().filter(file + ": "); };

    game.start();
    game.advance(60s);
    // More than 12 requests for three pictures prove that there were repeated failures, so a
    // single log line for each is not just a single attempt.
    EXPECT_GT(site.requests().size(), 4 * std::size(failures));
    for (const Failure& failure : failures) {
        ASSERT_EQ(logged(failure.file).size(), 1) << failure.file.toStdString();
        EXPECT_THAT(logged(failure.file).first().toStdString(),
                    testing::HasSubstr(failure.reason.toStdString()));
    }

    game.restart();
    game.advance(30s);
    for (const Failure& failure : failures)
        EXPECT_EQ(logged(failure.file).size(), 2) << failure.file.toStdString();
    EXPECT_THAT(markers(), IsEmpty());
}

TEST_F(BackgroundDownload, AStalledDownloadHoldsUpNoOtherAndIsGivenUpAfterTwentySeconds)
{
    // The stalled request begins at about 10 seconds, is given up at 30 and tried again at 35. The
    // checks at 34.8 and 35.4 stand on either side of that retry.
    site.serve(first, site.stall());
    game.patience = 2s;
    game.start();
    game.advance(13s);
    EXPECT_THAT(markers(), ElementsAre("SavedImageistanbul2.jpg"));
    // Helps only the retry; the request already stalled keeps waiting until its time is up.
    site.serve(first, picture);
    game.advance(21.8s);
    EXPECT_EQ(markers().size(), 1);
    game.advance(0.6s);
    EXPECT_EQ(markers().size(), 2);
}

TEST_F(BackgroundDownload, ASectionsNameLeadsNeitherOutOfTheDataFolderNorToAnotherAddress)
{
    // Joined to the folder or the address, this name would climb one level up. It must lead to no
    // request at all.
    game.levels[0].puzzleLevel = "../outside";
    // In the address the space and the question mark must be encoded, or the latter would begin a
    // query. The file on disk keeps the name as it stands.
    game.levels[puzzlesPerSection].puzzleLevel = "NEW YORK?1";
    // These pages exist so that a wrong address would bring a picture and show up in the checks
    // below.
    site.serve("/outside.jpg", picture);
    site.serve("/imagesfennmark/../outside.jpg", picture);
    site.serve("/imagesfennmark/NEW YORK?1.jpg", picture);
    game.start();
    game.advance(13s);
    EXPECT_THAT(site.requests(), ElementsAre("GET /imagesfennmark/NEW%20YORK%3F1.jpg"));
    EXPECT_THAT(pictureFiles(), ElementsAre("NEW YORK?1.jpg"));
    EXPECT_FALSE(game.dataFolder().exists("../outside.jpg"));
}

TEST_F(BackgroundDownload, ADownloadedPictureShowsInTheLevelAndOnTheMap)
{
    game.playAt({.level = 3});
    // The download has not come yet, so this is the built-in picture. It arrives while the game
    // settles, and the launch after the restart shows it.
    EXPECT_FALSE(looksLike(backgroundColor("background_built_in"), magenta));
    game.settle();
    game.restart();
    game.tap("welcome/play");
    game.settle();
    EXPECT_TRUE(looksLike(backgroundColor("background_downloaded"), magenta));

    game.restart();
    game.tap("welcome/map");
    game.settle();
    const QPoint thumbnail = game.centreOf(&game.item("levelMap/istanbul1/thumbnail"));
    EXPECT_TRUE(looksLike(game.screenshot("background_downloaded_map").pixelColor(thumbnail), magenta));
    game.tap("levelMap/istanbul1");
    game.settle();
    ASSERT_EQ(game.screen(), Screens::SubLevelScreen);
    EXPECT_TRUE(looksLike(backgroundColor("background_downloaded_section"), magenta));
}

TEST_F(BackgroundDownload, TheBuiltInPictureStandsInForAFileThatIsUnmarkedDamagedOrAPlaceholder)
{
    game.settings().set("backgrounds.ImageURL", "");
    game.startAt({.level = 3});
    // The reference for all the cases: the same level before any file has been put in place.
    const QColor builtIn = backgroundColor("background_fallback");
    // A good picture without its marker, a marked one of only 8 by 8 pixels, and a marked file
    // that is no picture.
    const std::pair<QByteArray, bool> cases[] = {
        {picture, false}, {plainPicture(magenta, "jpeg", {8, 8}), true}, {"damaged", true}};
    for (const auto& [file, isMarked] : cases) {
        game.quit();
        Files::write(game.dataFolder().filePath("istanbul1.jpg"), file);
        // The unmarked case sets an unrelated key, so both kinds of start differ only in the
        // marker.
        game.startAt({.level = 3, .preferences = {{isMarked ? "SavedImageistanbul1.jpg" : "other", 1}}});
        EXPECT_EQ(backgroundColor("background_fallback"), builtIn);
    }
    // Over the three cases, just one line may be logged about the file.
    EXPECT_EQ(game.log.lines().filter(" with istanbul1").size(), 1);
}
} // namespace
