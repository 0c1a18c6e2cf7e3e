/*
 * Serves promotion files from a local test site and checks which of them the game requests, in
 * what order, and what it keeps. Both promotion addresses lead to folders of one site, and the
 * outcome is read from the site's request list, the log and the single ImageDownloader. A page has
 * to be served before the start that is to fetch it. The request list grows over restarts, so one
 * check at the end of a test covers all its runs.
 */
#include "core/progress/game_data_controller.h"
#include "online/image_downloader.h"
#include "support/game_driver.h"
#include "support/test_site.h"

namespace {
using testing::ElementsAre;
using testing::IsEmpty;

class BannerPromotion : public GameTest {
protected:
    BannerPromotion()
    {
        game.settings().set("promotions.serverURL", site.url("/banner/"));
        game.settings().set("promotions.serverDialogURL", site.url("/dialog/"));
    }

    // Looks the instance up on each call, so a test that restarts the game holds no reference from
    // an earlier run.
    static ImageDownloader& results() { return *ImageDownloader::instance; }

    TestSite site;
};

TEST_F(BannerPromotion, ThreeBannersAtMostAreFetchedAndRotated)
{
    // Three names come first, then the banner count, the duration and the links. The count of 5
    // exceeds the three names, and "7,5" with its decimal comma must become 7.5 seconds.
    site.serve("/banner/nalvorespiquandel_tr.txt", "com.a\n../b?\ncom.c\n5\n7,5\nlink a\nlink b");
    // This picture is sent compressed, so the red pixel expected below shows that the reply was
    // inflated before it was decoded.
    site.serve("/banner/com.a_banner.png", [](const httplib::Request& request, httplib::Response& response) {
        EXPECT_EQ(request.get_header_value("Accept"), "*/*");
        EXPECT_EQ(request.get_header_value("Accept-Encoding"), "gzip, deflate");
        EXPECT_EQ(request.get_header_value("User-Agent"), "runscope/0.1");
        // Qt writes the length in front of the zlib stream.
        response.set_content(qCompress(plainPicture(Qt::red, "png")).mid(4).toStdString(), "image/png");
        response.set_header("Content-Encoding", "deflate");
    });
    site.serve("/banner/com.c_banner.png", plainPicture(Qt::blue, "png"));
    game.start();
    // The first request may only come between 4.9 and 5.9 seconds after the start.
    game.advance(4.9s);
    EXPECT_THAT(site.requests(), IsEmpty());
    game.advance(1s);

    // ElementsAre fixes the order and rules out further requests. The name "../b?" must arrive as
    // "..%2Fb%3F", so that its slash and question mark count as part of the name.
    EXPECT_THAT(site.requests().filter("/banner/"),
                ElementsAre("HEAD /banner/nalvorespiquandel_en.txt", "GET /banner/nalvorespiquandel_tr.txt",
                            "GET /banner/com.a_banner.png", "GET /banner/..%2Fb%3F_banner.png",
                            "GET /banner/com.c_banner.png"));
    EXPECT_TRUE(game.log.contains(" with head " + site.url("/banner/nalvorespiquandel_en.txt")));
    EXPECT_TRUE(game.log.contains("hata var hata "));
    EXPECT_TRUE(results().isReadyToSetImages);
    EXPECT_EQ(results().app2Link, "link b");

    // The second app has no picture, so the first stays on for its turn.
    const std::pair<QColor, QString> turns[] = {
        {Qt::red, "com.a"}, {Qt::red, "com.a"}, {Qt::blue, "com.c"}, {Qt::red, "com.a"}};
    // The fourth change wraps round to the first app.
    for (const auto& [color, app] : turns) {
        results().changeBanner();
        EXPECT_EQ(results().activeTexture.pixelColor(0, 0), color);
        EXPECT_EQ(results().GooglePlayOrAppStoreLink.toString(), "market://details?id=" + app);
        EXPECT_EQ(results().bannerDurationCounter, 7.5s);
    }
}

TEST_F(BannerPromotion, AFileThatCannotBeUsedEndsItsChain)
{
    const std::pair<TestSite::Page, QString> cases[] = {
        {TestSite::whole(""), "long string is null or empty"},
        {TestSite::whole("\r\n"), "lines count o :0"},
        {TestSite::whole("a\nb\nc\nsayı yok\n5"), "sayı yok"},
        {TestSite::whole("a\nb\nc\n-4\nx"), "banner count -4"},
        {TestSite::cutOff("a\nb\nc\n3\n5"), " " + site.url("/banner/nalvorespiquandel_de.txt")},
    };
    for (const auto& [page, logged] : cases) {
        // Both chains get the same page, under the _de name that the language preference below
        // selects. The log is cleared so that a match can only come from this round.
        site.serve("/banner/nalvorespiquandel_de.txt", page);
        site.serve("/dialog/nalvorespiquandel_de.txt", page);
        game.log.clear();
        game.startAt({.preferences = {{"language", "de"}}});
        EXPECT_TRUE(game.log.contains(logged)) << logged.toStdString();
        results().changeBanner();
        EXPECT_EQ(results().activeBanner, 1);
        game.quit();
    }
    // Covers all five rounds: an unusable _de file leads neither to a picture nor to the _tr file.
    EXPECT_THAT(site.requests().filter(QRegularExpression("png|_tr")), IsEmpty());
}

TEST_F(BannerPromotion, EachPromotionCodeIsActedOnOnce)
{
    site.serve("/dialog/nalvorespiquandel_tr.txt", "7\ncom.a");
    site.serve("/dialog/com.a_main.png", plainPicture(Qt::red, "png"));
    site.serve("/dialog/com.a_yes.png", "<html>");
    site.serve("/dialog/com.a_no.png", plainPicture(Qt::blue, "png"));
    // The stored number equals the code 7 in the file, so no picture is fetched. The 8 served next
    // differs and is acted on.
    game.startAt({.preferences = {{"promoteNumber", 7}}});
    EXPECT_THAT(site.requests().filter(".png"), IsEmpty());

    site.serve("/dialog/nalvorespiquandel_tr.txt", "8\ncom.a");
    game.restart();
    EXPECT_TRUE(results().isReadyToSetDialogImages);
    EXPECT_EQ(results().GooglePlayOrAppStoreLinkForDialog.toString(), "market://details?id=com.a");
    EXPECT_EQ(results().promoteMain.pixelColor(0, 0), Qt::red);
    // The "<html>" reply is no picture, so it stays null without stopping the request for the next
    // one.
    EXPECT_TRUE(results().promoteYes.isNull());
    EXPECT_EQ(results().promoteCancel.pixelColor(0, 0), Qt::blue);

    game.restart();
    EXPECT_FALSE(results().isShownDialogImage);
    EXPECT_THAT(
        site.requests().filter(".png"),
        ElementsAre("GET /dialog/com.a_main.png", "GET /dialog/com.a_yes.png", "GET /dialog/com.a_no.png"));
}

TEST_F(BannerPromotion, NothingIsAskedAfterAnOfflineStartOrWithAdvertsRemoved)
{
    // Going online later must not make up for the offline start. The restart then happens online,
    // so there only the removed adverts can keep the list empty.
    game.device().isOnline = false;
    game.start();
    game.device().isOnline = true;
    game.settle();
    progress().RemoveAds();
    game.restart();
    EXPECT_THAT(site.requests(), IsEmpty());
}
} // namespace
