/*
 * Runs the game against a local site that serves promotion lists and videos, and checks what is
 * asked for, stored, shown and logged. The fixture points the game's addresses at that site, and a
 * test puts its answers there before it starts the game, which fetches a list first and then the
 * videos named in it. Solving a level brings up the promotion panel, and a restart tells what was
 * kept from the launch before. The videos that have to play are encoded in two colours, so that
 * one pixel of the window shows how far they are.
 */
#include "core/progress/game_data_controller.h"
#include "online/downloads/cross_promo_controller.h"
#include "platform/files.h"
#include "support/game_driver.h"
#include "support/test_site.h"

#include <QDirIterator>
#include <QProcess>
#include <QThread>
#include <QtEndian>

namespace {
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto turkishList = "/secure/nalvorespiquandel_TR.txt";
constexpr auto showEvent = "ce_crosspromo_show_levelend";
constexpr auto clickEvent = "ce_crosspromo_click_levelend";

constexpr auto loginPage = "<!DOCTYPE html><html><body>Ağa bağlanmak için giriş yapın</body></html>";

/// What the GStreamer pipeline writes to the file "video" in a folder of its own.
QByteArray encoded(const QString& pipeline)
{
    // The folder is deleted on return, so the bytes have to be read out before that. The encoder
    // works inside it, which is why the pipelines can write to the bare name "video".
    const QTemporaryDir folder;
    QProcess encoder;
    encoder.setWorkingDirectory(folder.path());
    encoder.start("gst-launch-1.0", QProcess::splitCommand("-q " + pipeline));
    encoder.waitForFinished();
    return Files::read(folder.filePath("video")).value();
}

/// VP8 in WebM, with a sound track: half a second of red, then half a second of blue.
QByteArray redThenBlueVideo()
{
    // Ten frames at 20 a second make the half second of one colour. The closing "parts." links the
    // source to concat, which plays its inputs one after the other, so red has to be named before
    // blue.
    const QString picture = " num-buffers=10 ! video/x-raw,width=320,height=180,framerate=20/1 ! parts. ";
    // With GStreamer's defaults of 1024 samples a buffer and 44100 Hz, 43 buffers last 43 * 1024 /
    // 44100, about one second, so sound and picture end together.
    return encoded(
        "concat name=parts ! vp8enc ! webmmux name=file streamable=false ! filesink location=video "
        "audiotestsrc num-buffers=43 ! vorbisenc ! file. videotestsrc pattern=red" +
        picture + "videotestsrc pattern=blue" + picture);
}

/// The WebM grown to the size by an element that players skip: an EBML Void, its length in eight bytes.
QByteArray grownTo(QByteArray webm, qsizetype size)
{
    // The nine bytes are the element's one-byte ID and its eight bytes of length. The wanted size
    // has to leave room for them, or the padding turns negative.
    const qsizetype padding = size - webm.size() - 9;
    // A length that begins with 0x01 takes eight bytes, of which seven hold the value. That is why
    // the shifts go from 48 down to 0, the highest byte first.
    webm += "\xEC\x01";
    for (int shift = 48; shift >= 0; shift -= 8)
        webm += char(padding >> shift);
    return webm + QByteArray(padding, '\0');
}

/// An MP4 whose file type box names no brand but this one, as those of fragmenting writers often do.
QByteArray mp4OfBrand(const QByteArray& brand)
{
    QByteArray mp4 = encoded("videotestsrc num-buffers=2 ! vp9enc ! mp4mux ! filesink location=video");
    // The box's size and "ftyp", then the major brand, a version and the compatible brands.
    const qsizetype boxEnd = qFromBigEndian<quint32>(mp4.constData());
    // The brand has to be four bytes long. Each replacement then keeps the file's length, and the
    // sizes of the boxes and the offsets into the file stay right.
    mp4.replace(8, 4, brand);
    // Bytes 12 to 15 hold the version and are left alone. In a box of 28 bytes, for example, the
    // loop overwrites three brands, at 16, 20 and 24.
    for (qsizetype brandAt = 16; brandAt < boxEnd; brandAt += 4)
        mp4.replace(brandAt, 4, brand);
    return mp4;
}

class CrossPromotion : public GameTest {
protected:
    CrossPromotion()
    {
        // The constructor runs before a test's body, so these values are in place before the game
        // is started. Tests that need another address or switch replace them later.
        game.settings().set("store.detailsUrl", "market://details");
        game.settings().set("crossPromo.serverURLHttps", site.url("/secure/"));
        game.settings().set("crossPromo.serverURLHttp", site.url("/plain/"));
        game.settings().set("crossPromo.serverVideoURLHttps", site.url("/video/"));
        game.setRemoteValues({}, {{"show_crosspromo_levelend", true}});
    }

    // Needs the finish panel of a solved level on the screen and ends at the finish panel of the
    // next, where the next promotion has its turn.
    void solveNextLevel()
    {
        game.tap("finishPanel/next");
        game.settle();
        game.solveLevel();
    }

    /// A video keeps to real time, so this waits in real time.
    bool videoTurns(QColor color, const QString& screenshot)
    {
        const QPoint middle = game.centreOf(game.find("promotion/video"));
        for (const QDeadlineTimer deadline(20s); !deadline.hasExpired(); QThread::msleep(20)) {
            game.step();
            // The colour is looked for in the middle of the video, once for each step of the game,
            // until 20 seconds have gone by. A colour that is found still counts as a failure if
            // the screenshot comes out null.
            if (looksLike(game.window().grabWindow().pixelColor(middle), color))
                return !game.screenshot(screenshot).isNull();
        }
        return false;
    }

    /// The data folder's videos, with any file that is still being written.
    QStringList storedVideos() const
    {
        // The star behind each ending also finds a longer temporary name, such as "bahce.webm.x",
        // and the Hidden flag finds one that begins with a dot.
        return game.dataFolder().entryList({"*.webm*", "*.mp4*", "*.mkv*", "*.mov*", "*.ogv*"},
                                           QDir::Files | QDir::Hidden);
    }

    /// Every file of the installation that has "video" in its name, with its path from the data folder.
    QStringList videoFiles() const
    {
        QStringList files;
        // The search starts one folder above the data folder, so a file that got out through "../"
        // is listed too, as "../video-above.mp4" for example. The tests that use this put "video"
        // into their file names, because other names are not found.
        QDirIterator file(game.dataFolder().filePath(".."), {"*video*"}, QDir::Files | QDir::Hidden,
                          QDirIterator::Subdirectories);
        while (file.hasNext())
            files.append(game.dataFolder().relativeFilePath(file.next()));
        return files;
    }

    TestSite site;
};

TEST_F(CrossPromotion, ADownloadedVideoLoopsAtTheLevelEndAndItsButtonOpensTheStore)
{
    // A list is a count, then three lines for each game: its name, its package and its video file.
    site.serve(turkishList, "1\nKelime Bahçesi\ncom.example.bahce\nbahce.webm\n");
    site.serve("/video/bahce.webm", redThenBlueVideo());
    game.playAt({.level = 3});
    EXPECT_FALSE(game.events().contains(showEvent));
    game.solveLevel();

    EXPECT_EQ(game.text("promotion/name"), "Kelime Bahçesi");
    EXPECT_EQ(game.text("promotion/play"), "OYNA");
    // Blue is the second half of the video. Red after blue therefore proves that it began again,
    // and the next blue that it went on playing.
    EXPECT_TRUE(videoTurns(Qt::blue, "promotion"));
    EXPECT_TRUE(videoTurns(Qt::red, "promotion"));
    EXPECT_TRUE(videoTurns(Qt::blue, "promotion"));
    // The repeats of the loop count as one showing.
    EXPECT_EQ(game.events().count(showEvent), 1);

    game.tap("promotion/play");
    EXPECT_THAT(game.device().openedUrls, ElementsAre("market://details?id=com.example.bahce"));
    EXPECT_EQ(game.events().count(clickEvent), 1);

    solveNextLevel();
    EXPECT_TRUE(videoTurns(Qt::red, "promotion"));
    EXPECT_EQ(game.events().count(showEvent), 2);

    game.restart();
    // The site's requests add up over both launches, so a single one means that the restart used
    // the stored file.
    EXPECT_EQ(site.requests().filter("/video/").size(), 1);
}

TEST_F(CrossPromotion, ALoginPageIsNotKeptAsAVideoAndIsAskedForAgainAtTheNextLaunch)
{
    const QByteArray video = redThenBlueVideo();
    // The third entry names a file outside the data folder. It is dropped from the list, which
    // leaves two promotions to take turns.
    site.serve(turkishList, "3\nGiriş\ncom.giris\ngiris.webm\nKelime Bahçesi\ncom.example.bahce\nbahce.webm\n"
                            "Kaçak\ncom.kacak\n../kacak.webm\n");
    site.serve("/video/giris.webm", TestSite::whole(loginPage, "text/html; charset=utf-8"));
    site.serve("/video/bahce.webm", video);
    game.playAt({.level = 3});
    EXPECT_THAT(storedVideos(), ElementsAre("bahce.webm"));
    EXPECT_EQ(Files::read(game.dataFolder().filePath("bahce.webm")), video);
    // The message names both the type that was sent and the type that the bytes suggest, since
    // either of them could have made the answer a video.
    EXPECT_TRUE(game.log.contains("giris.webm: It is no video: it came as text/html and reads as text/html"));
    EXPECT_TRUE(game.log.contains("A promotion is left out: \"../kacak.webm\" is no name for a video"));

    game.solveLevel();
    // The first panel shows the second entry of the list. The turn then goes back to the first,
    // "Giriş", because the third was left out.
    EXPECT_EQ(game.text("promotion/name"), "Kelime Bahçesi");
    EXPECT_TRUE(videoTurns(Qt::blue, "promotion_beside_a_login_page"));
    solveNextLevel();
    EXPECT_EQ(game.text("promotion/name"), "Giriş");
    game.advance(2s);
    game.screenshot("promotion_waiting_past_a_login_page");
    // The panel for "Giriş" comes up without a video and is not counted as a showing, so the count
    // stays at the one from the panel before.
    EXPECT_EQ(game.events().count(showEvent), 1);

    game.restart();
    // Nothing was stored for the login page, so each of the two launches asks for it. The video
    // beside it is there at the second launch and is not fetched again.
    EXPECT_EQ(site.requests().filter("/video/giris.webm").size(), 2);
    EXPECT_EQ(site.requests().filter("/video/bahce.webm").size(), 1);
    EXPECT_THAT(storedVideos(), ElementsAre("bahce.webm"));
}

TEST_F(CrossPromotion, AVideoIsKnownByTheTypeItComesAsOrByItsFirstBytes)
{
    const QByteArray webm = redThenBlueVideo();
    const QByteArray matroska =
        encoded("videotestsrc num-buffers=2 ! vp8enc ! matroskamux ! filesink location=video");
    const QByteArray quickTime =
        encoded("videotestsrc num-buffers=2 ! jpegenc ! qtmux ! filesink location=video");
    const QByteArray ogg = encoded("videotestsrc num-buffers=2 ! vp8enc ! oggmux ! filesink location=video");
    // "No" is refused on arrival, at both launches. "Yes" is stored at the first launch and stays.
    // "UntilTheNextLaunch" is taken for the type it came with, but the stored file has no type, so
    // the restart judges it by its bytes, removes it and fetches it anew.
    enum Kept { No, Yes, UntilTheNextLaunch };
    struct Answer {
        QString file;
        TestSite::Page page;
        Kept kept;
    };
    // One sign of a video is enough: "typed.mp4" passes by its type, whose capitals and codecs
    // parameter do no harm, and "mistyped.webm" passes by its bytes in spite of text/html. The
    // refused pages and the picture have neither sign, and an empty answer is refused even as
    // video/mp4.
    const Answer answers[] = {
        // At the next launch there is no type to go by, and its bytes are no video.
        {"typed.mp4", TestSite::whole("not looked at", "Video/MP4; codecs=avc1"), UntilTheNextLaunch},
        {"video-as-octets.webm", TestSite::whole(webm), Yes},
        {"mistyped.webm", TestSite::whole(webm, "text/html"), Yes},
        {"matroska.mkv", TestSite::whole(matroska), Yes},
        {"quicktime.mov", TestSite::whole(quickTime, "application/octet-stream"), Yes},
        {"ogg.ogv", TestSite::whole(ogg), Yes},
        // Object stores send whatever they hold as octets.
        {"iso5.mp4", TestSite::whole(mp4OfBrand("iso5"), "binary/octet-stream"), Yes},
        {"iso6.mp4", TestSite::whole(mp4OfBrand("iso6"), "binary/octet-stream"), Yes},
        {"dash.mp4", TestSite::whole(mp4OfBrand("dash"), "binary/octet-stream"), Yes},
        {"avc1.mp4", TestSite::whole(mp4OfBrand("avc1"), "binary/octet-stream"), Yes},
        {"login.webm", TestSite::whole(loginPage, "text/html"), No},
        {"login-as-octets.webm", TestSite::whole(loginPage), No},
        {"text.mp4", TestSite::whole("This is no video.", "text/plain"), No},
        {"picture.webm", TestSite::whole(plainPicture(Qt::red, "png"), "image/png"), No},
        {"empty.mp4", TestSite::whole("", "video/mp4"), No},
    };
    QByteArray list = QByteArray::number(std::size(answers));
    QStringList kept;
    for (const auto& [file, page, isKept] : answers) {
        list += "\nOyun\ncom.oyun\n" + file.toUtf8();
        site.serve("/video/" + file, page);
        if (isKept != No)
            kept.append(file);
    }
    site.serve(turkishList, list);
    game.startAt({});
    game.advance(5s);
    // The folder lists its files by name, while the table has an order of its own, so the order is
    // not compared.
    EXPECT_THAT(storedVideos(), testing::UnorderedElementsAreArray(kept));

    game.restart();
    game.advance(5s);
    // "typed.mp4" is among them again: it was removed at this launch, but the site sent it once
    // more with its video type.
    EXPECT_THAT(storedVideos(), testing::UnorderedElementsAreArray(kept));
    for (const auto& [file, page, isKept] : answers) {
        EXPECT_EQ(site.requests().filter("/video/" + file).size(), isKept == Yes ? 1 : 2)
            << file.toStdString();
        // A refusal on arrival is logged as the file name followed by ": It is". The message about
        // a removed file has other words after the name, so "typed.mp4" counts 0 here and 1 in the
        // check below.
        EXPECT_EQ(game.log.lines().filter(file + ": It is").size(), isKept == No ? 2 : 0)
            << file.toStdString();
        EXPECT_EQ(game.log.lines().filter(file + " is removed").size(), isKept == UntilTheNextLaunch ? 1 : 0)
            << file.toStdString();
    }
}

TEST_F(CrossPromotion, ALargeVideoAFragmentedOneAndOneInPlaceOfALoginPageKeptBeforeAreStoredWhole)
{
    // Larger than any answer that is held in memory.
    const QByteArray large = grownTo(redThenBlueVideo(), 48'000'000);
    const QByteArray fragmented = mp4OfBrand("iso5");
    const QByteArray video = redThenBlueVideo();
    site.serve(turkishList, "4\nParçalı\ncom.parcali\nparcali.mp4\nBüyük\ncom.buyuk\nbuyuk.webm\n"
                            "Giriş\ncom.giris\ngiris.webm\nSayfa\ncom.sayfa\nsayfa.webm\n");
    site.serve("/video/buyuk.webm", large);
    site.serve("/video/parcali.mp4", TestSite::whole(fragmented, "binary/octet-stream"));
    site.serve("/video/giris.webm", video);
    site.serve("/video/sayfa.webm", TestSite::whole(loginPage, "text/html"));
    // As a version that kept whatever came with status 200 left it.
    Files::write(game.dataFolder().filePath("giris.webm"), loginPage);

    // The login page has to be in the data folder before this start, because the stored files are
    // examined at launch.
    game.playAt({.level = 3});
    EXPECT_THAT(storedVideos(), testing::UnorderedElementsAre("buyuk.webm", "parcali.mp4", "giris.webm"));
    // EXPECT_EQ would print both values of 48 MB if they differed.
    EXPECT_TRUE(Files::read(game.dataFolder().filePath("buyuk.webm")) == large);
    EXPECT_EQ(Files::read(game.dataFolder().filePath("parcali.mp4")), fragmented);
    EXPECT_EQ(Files::read(game.dataFolder().filePath("giris.webm")), video);
    EXPECT_TRUE(game.log.contains("giris.webm is removed and asked for again: It is no video: it reads as "
                                  "text/html"));
    EXPECT_TRUE(game.log.contains("sayfa.webm: It is no video"));

    game.solveLevel();
    // Second in the list, as at other first panels. "Giriş" is third and follows it.
    EXPECT_EQ(game.text("promotion/name"), "Büyük");
    EXPECT_TRUE(videoTurns(Qt::blue, "promotion_large_video"));
    solveNextLevel();
    EXPECT_EQ(game.text("promotion/name"), "Giriş");
    EXPECT_TRUE(videoTurns(Qt::blue, "promotion_in_place_of_a_login_page"));

    game.restart();
    // These are the requests of both launches. The stored videos are asked for once, in the order
    // of the list, and the repeated last request belongs to the login page that was refused.
    // "giris.webm" is asked for at the first launch although a file of that name was there, since
    // that file was removed.
    EXPECT_THAT(site.requests().filter("/video/"),
                ElementsAre("GET /video/parcali.mp4", "GET /video/buyuk.webm", "GET /video/giris.webm",
                            "GET /video/sayfa.webm", "GET /video/sayfa.webm"));
    EXPECT_THAT(storedVideos(), testing::UnorderedElementsAre("buyuk.webm", "parcali.mp4", "giris.webm"));
}

TEST_F(CrossPromotion, PanelsTakeTurnsAndWaitForVideosThatAreMissingOrBroken)
{
    // No answer is set up for "0.mp4" and "1.mp4", so these two entries have no video. The first
    // also has a blank package, and the second has one with characters that mean something in an
    // address.
    site.serve(turkishList, "3\nSıfır\n \n0.mp4\n<b>Bir</b> Varmış Bir Yokmuş: Masal Diyarının Kelimeleri\n"
                            "a&referrer=b#c\n1.mp4\nİki\ncom.iki\n2.mp4");
    // It comes as a video, so it is kept, and only the player finds out.
    site.serve("/video/2.mp4", TestSite::whole("This is no video.", "video/mp4"));
    game.windowSize = {540, 1200};
    game.playAt({.level = 3});
    game.solveLevel();
    // With three entries the turns go to the second, the third and then the first, so the panels
    // show "Bir", "İki" and "Sıfır".
    EXPECT_TRUE(game.text("promotion/name").startsWith("<b>Bir</b>"));
    // The name comes from the server, so its tags have to appear as letters and not act as
    // formatting.
    EXPECT_EQ(game.item("promotion/name").parentItem()->property("textFormat").toInt(), Qt::PlainText);
    game.screenshot("promotion_waiting_tall");
    game.tap("promotion/play");

    solveNextLevel();
    EXPECT_EQ(game.text("promotion/name"), "İki");
    EXPECT_TRUE(game.log.contains("2.mp4 cannot be played"));

    solveNextLevel();
    EXPECT_EQ(game.text("promotion/name"), "Sıfır");
    game.tap("promotion/play");

    // Two panels were tapped but one address was opened, as the blank package leads nowhere; the
    // click is counted all the same. In the other package "&", "=" and "#" are escaped, or the
    // store would read a second parameter and a fragment.
    EXPECT_THAT(game.device().openedUrls, ElementsAre("market://details?id=a%26referrer%3Db%23c"));
    EXPECT_EQ(game.events().count(clickEvent), 2);
    // No panel had a video that plays, and a panel that waits is not counted as shown.
    EXPECT_EQ(game.events().count(showEvent), 0);
}

TEST_F(CrossPromotion, ThePanelNeedsAListTheRemoteSwitchAndAPlayerWhoSeesAdverts)
{
    // This begins at the welcome screen, so it needs a fresh launch each time.
    const auto isShownAfterALevel = [&] {
        game.tap("welcome/play");
        game.settle();
        game.solveLevel();
        return game.isShown("promotion/body");
    };
    site.serve(turkishList, "<html>Giriş yapın</html>");
    game.startAt({.level = 2});
    EXPECT_FALSE(isShownAfterALevel());
    // The page arrived whole, which ends the search for a list although it holds none. The other
    // addresses are left alone, unlike after an answer that was cut off or failed.
    EXPECT_EQ(site.requests().size(), 1);

    site.serve(turkishList, "1\nA\ncom.a\na.mp4");
    game.setRemoteValues({}, {{"show_crosspromo_levelend", false}});
    game.restart();
    EXPECT_FALSE(isShownAfterALevel());

    game.setRemoteValues({}, {{"show_crosspromo_levelend", true}});
    game.restart();
    // No answer is set up for "a.mp4", so the panel comes up without waiting for its video.
    EXPECT_TRUE(isShownAfterALevel());
    progress().RemoveAds();
    solveNextLevel();
    EXPECT_FALSE(game.isShown("promotion/body"));

    const QStringList requestsSoFar = site.requests();
    game.restart();
    // Once adverts are removed, a launch does not even ask for the list.
    EXPECT_EQ(site.requests(), requestsSoFar);
}

TEST_F(CrossPromotion, TheFourAddressesOfTheListAreTriedInTheirOrder)
{
    // The secure and the plain address are tried for the Turkish list, then both again for the
    // list without a language. The first answer is cut off, the second is an error, and nothing is
    // set up for the last two.
    site.serve(turkishList, TestSite::cutOff("1\nA\ncom.a\na.mp4"));
    site.serve("/plain/nalvorespiquandel_TR.txt", TestSite::status(500));
    game.startAt({});
    EXPECT_THAT(site.requests(),
                ElementsAre("GET /secure/nalvorespiquandel_TR.txt", "GET /plain/nalvorespiquandel_TR.txt",
                            "GET /secure/nalvorespiquandel.txt", "GET /plain/nalvorespiquandel.txt"));
    // The cut-off answer already reads like a list with one entry, but none of it is used.
    EXPECT_THAT(CrossPromoController::instance->Names(), IsEmpty());

    site.serve("/secure/nalvorespiquandel.txt", "1\nA\ncom.a\na.mp4");
    game.settings().set("device.culture", "fi_FI");
    game.restart();
    // The first four requests belong to the launch before. For fi_FI the list without a language
    // is the first one asked for, and its answer ends the search.
    EXPECT_THAT(site.requests().mid(4), ElementsAre("GET /secure/nalvorespiquandel.txt", "GET /video/a.mp4"));
}

TEST_F(CrossPromotion, AHostileServerLeavesNothingButWholeVideosInTheDataFolder)
{
    // The first three entries are refused for their names: two lead out of the data folder and one
    // has no video's ending. Of the redirects, the one to another page of the site is followed to
    // a whole video, while the circle and the local file give nothing.
    const std::pair<QString, TestSite::Page> videos[] = {
        {"../video-above.mp4", TestSite::whole("x")},
        {game.assetFolder().filePath("video-absolute.mp4"), TestSite::whole("x")},
        {"video.desktop", TestSite::whole("x")},
        {"video-cut.mp4", TestSite::cutOff(QByteArray(1000, 'x'))},
        {"video-error.mp4", TestSite::status(500)},
        {"video-empty.mp4", TestSite::status(204)},
        {"video-circle.mp4", TestSite::redirect("/video/video-circle.mp4")},
        {"video-local.mp4", TestSite::redirect("file:///etc/hostname")},
        {"video-moved.mp4", TestSite::redirect("/elsewhere")},
        {"video-stalled.mp4", site.stall()},
    };
    // The count is far above the ten entries that follow, which are used all the same.
    QString list = "1000000";
    for (const auto& [name, page] : videos) {
        list += "\nOyun\ncom.oyun\n" + name;
        site.serve("/video/" + name, page);
    }
    site.serve(turkishList, list.toUtf8());
    const TestSite::Page wholeVideo = TestSite::whole("whole", "video/mp4");
    site.serve("/elsewhere", wholeVideo);
    game.patience = 2s;
    game.startAt({});
    // The game has to quit while this last answer is still awaited, so that the next check also
    // covers a download broken off halfway.
    ASSERT_EQ(site.requests().last(), "GET /video/video-stalled.mp4");
    game.quit();
    EXPECT_THAT(videoFiles(), ElementsAre("video-moved.mp4"));
    EXPECT_EQ(Files::read(game.dataFolder().filePath("video-moved.mp4")), "whole");

    // Neither file was stored, so the next start asks for both again and now gets them whole.
    // "video-moved.mp4" is still there from before.
    site.serve("/video/video-cut.mp4", wholeVideo);
    site.serve("/video/video-stalled.mp4", wholeVideo);
    game.start();
    game.settle();
    EXPECT_THAT(videoFiles(),
                testing::UnorderedElementsAre("video-moved.mp4", "video-cut.mp4", "video-stalled.mp4"));
}

TEST_F(CrossPromotion, AServerWithAnUntrustedCertificateIsRefused)
{
    TestSite impostor(TestSite::Protocol::HttpsWithUntrustedCertificate);
    impostor.serve(turkishList, "1\nSahte\ncom.sahte\nvideo.mp4");
    impostor.serve("/video/video.mp4", "forged");
    // The two lists give different names, which tells below which of them was read.
    site.serve("/plain/nalvorespiquandel_TR.txt", "1\nGerçek\ncom.gercek\nvideo.mp4");
    game.settings().set("crossPromo.serverURLHttps", impostor.url("/secure/"));
    game.settings().set("crossPromo.serverVideoURLHttps", impostor.url("/video/"));
    game.startAt({});

    // One handshake fails for the list and one for the video. Both fail before a request is sent,
    // so the site behind them records none.
    EXPECT_EQ(game.log.lines().filter(QRegularExpression("SSL handshake failed.*self-signed")).size(), 2)
        << game.log.lines().join('\n').toStdString();
    EXPECT_THAT(impostor.requests(), IsEmpty());
    EXPECT_THAT(CrossPromoController::instance->Names(), ElementsAre("Gerçek"));
    // The list could be had from the plain address, but the video is not fetched from anywhere
    // else.
    EXPECT_THAT(videoFiles(), IsEmpty());
}
} // namespace
