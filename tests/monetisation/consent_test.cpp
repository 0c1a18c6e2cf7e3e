/*
 * Plays the game against simulated consent, advert and geolocation services and checks when the
 * advert networks may start and which privacy choices reach them. A test writes its sandbox
 * settings before the launch that should see them, starts the game, lets time pass and then reads
 * the outcome from shown items, saved preferences and the log. The log runs on across restarts, so
 * the lines of one launch can be counted only after clearing it or by filtering. Two ways in are
 * used: a normal start at a level, and a test scene with its own settings and reset buttons.
 */
#include "engine/scene_manager.h"
#include "monetisation/ads/my_ad_manager.h"
#include "monetisation/consent/zelto_gdpr_manager.h"
#include "support/game_driver.h"

#include <QJsonArray>
#include <QRegularExpression>

using namespace testing;

namespace {
// Saved as 1 where the panel is offered and 0 where it is not. The test reads it with -1 as the
// default, so a key that was not saved cannot pass for 0.
constexpr auto regionKey = "com.zelto.isCustomGdprRegion";

class Consent : public GameTest {
protected:
    void liveIn(const char* country, const char* region = "")
    {
        // Both keys are written on every call, so the region of an earlier call does not linger
        // when only a country is given.
        game.settings().set("sandbox.location.country", country);
        game.settings().set("sandbox.location.region", region);
    }

    QStringList networkCalls()
    {
        // The pattern is anchored to the start of the line and keeps the order of the log, which
        // lets callers check the sequence of the calls as well as their number.
        return game.log.lines().filter(QRegularExpression("^Test (mediation|backfill):"));
    }

    void choose(const QString& choice)
    {
        // The form must already be on screen. The two seconds after the tap give the networks time
        // to start before the caller looks at them.
        game.tap("sandboxSheet/" + choice);
        game.advance(2s);
    }

    void startTestScene()
    {
        game.launch();
        scenes().load("ConsentTest");
        game.advance(0.5s);
    }

    void reopenSettings()
    {
        // The settings must be open on entry, because the first tap is on their close button. The
        // privacy button is looked for only after the panel has been opened afresh.
        game.tap("closeSettings");
        game.tap("openSettings");
        game.advance(0.1s);
    }

    void openDoNotSellPanel()
    {
        // California is one of the places where the privacy button is offered, so the tap below
        // has a target. The location has to be set before the scene starts.
        liveIn("US", "California");
        startTestScene();
        reopenSettings();
        game.tap("privacy");
        game.advance(0.5s);
    }

    /// Taps each link of the panel's text once, in reading order.
    void tapLinks()
    {
        // linkAt gives the link under a point of the text, or nothing. The text is probed every 20
        // units, row by row, so no link's position is written down here and the same code serves
        // each translation.
        QQuickItem& text = game.item("doNotSellPanel/description");
        QStringList tapped;
        for (qreal y = 20; y < text.height(); y += 20) {
            for (qreal x = 0; x < text.width(); x += 20) {
                QString link;
                QMetaObject::invokeMethod(&text, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x),
                                          Q_ARG(qreal, y));
                // One link covers several probe points and may wrap onto another row; the list
                // keeps it from being pressed again.
                if (link.isEmpty() || tapped.contains(link))
                    continue;
                tapped.append(link);
                // The probe point is local to the text while a press needs scene coordinates. The
                // small shift moves the press a little further into the link.
                const QPoint point = text.mapToScene({x + 6, y + 2}).toPoint();
                game.press(point);
                game.release(point);
            }
        }
    }
};
} // namespace

TEST_F(Consent, NoNetworkIsTouchedUntilTheFormIsAnswered)
{
    liveIn("DE");
    game.startAt({.level = 12});
    game.screenshot("consent-form");
    // Lists, not single values, so that a callback that runs twice or not at all fails the check.
    // No time passes before they are read: both refusals must come within the call itself.
    std::vector<RewardedAdResult> results;
    std::vector<bool> shown;
    MyAdManager::HideBanner();
    MyAdManager::DestroyBanner();
    MyAdManager::ShowBanner();
    MyAdManager::ShowInterstitial([&](bool wasShown) { shown.push_back(wasShown); });
    MyAdManager::ShowRewardedAd([&](RewardedAdResult result) { results.push_back(result); });
    EXPECT_FALSE(MyAdManager::IsRewardedAdReady() || MyAdManager::IsInterstitialAdReady());
    EXPECT_THAT(shown, ElementsAre(false));
    EXPECT_THAT(results, ElementsAre(RewardedAdResult::NotInitialized));
    EXPECT_THAT(networkCalls(), IsEmpty());

    choose("consent");
    // ElementsAre fixes the order too: backfill first, then mediation, each initialized once.
    EXPECT_THAT(networkCalls().filter("initialize"),
                ElementsAre("Test backfill: initialize", "Test mediation: initialize"));
    EXPECT_TRUE(game.isShown("mediationBanner"));

    // The answer has to survive the restart: no form this time, and adverts are ready without one.
    game.restart();
    EXPECT_FALSE(game.isShown("sandboxSheet"));
    EXPECT_TRUE(MyAdManager::IsRewardedAdReady());
}

TEST_F(Consent, AFormLeftWithTheBackKeyKeepsAdvertsOffAndComesAgain)
{
    liveIn("DE");
    game.startAt({.level = 12});
    game.pressBack();
    game.settle();
    EXPECT_FALSE(game.isShown("sandboxSheet"));
    // Closing the form must use up the key press. Had the game handled it too, it would have left
    // the welcome screen.
    EXPECT_EQ(game.screen(), Screens::WelcomeScreen) << "the game got the key as well";
    EXPECT_THAT(networkCalls(), IsEmpty());

    // Leaving the form counts as no answer, so the next launch has to ask again.
    game.restart();
    EXPECT_TRUE(game.isShown("sandboxSheet"));
}

TEST_F(Consent, AdvertsStartAfterAnErrorButNotWhileThePlatformIsSilent)
{
    liveIn("DE");
    for (const auto& [behaviour, advertsStart] :
         {std::pair{"stall", false}, {"fail", true}, {"refuse", true}}) {
        // With "stall" no answer comes and adverts stay off, while "fail" and "refuse" are answers
        // of a kind and let them start. Each pass quits at its end so that the next behaviour
        // meets a new launch.
        game.settings().set("sandbox.consent", behaviour);
        game.startAt({.level = 12});
        EXPECT_EQ(MyAdManager::IsRewardedAdReady(), advertsStart) << behaviour;
        game.quit();
    }
}

TEST_F(Consent, ALateAnswerHoldsTheNetworksBackUntilItComesAndStartsThemOnce)
{
    game.settings().set("sandbox.answerSeconds.consent", 20);
    game.startAt({.level = 12});
    // The checks stand 11 and 13 seconds after startAt returns, and the answer must fall between
    // them. With a delay of 20 seconds, that leaves 7 to 9 seconds for startAt itself, so a change
    // to its length can break this test.
    game.advance(11s);
    EXPECT_THAT(networkCalls(), IsEmpty());
    EXPECT_FALSE(MyAdManager::IsRewardedAdReady());

    game.advance(2s);
    EXPECT_THAT(networkCalls().filter("initialize"),
                ElementsAre("Test backfill: initialize", "Test mediation: initialize"));
    EXPECT_TRUE(MyAdManager::IsRewardedAdReady());
}

TEST_F(Consent, ATestDeviceIsAskedWhereverItIs)
{
    // No location is set in this test: being listed must be enough to bring up the form.
    game.settings().set("consent.testDeviceHashedIds", QJsonArray{"test-device"});
    startTestScene();
    EXPECT_TRUE(game.isShown("sandboxSheet"));
}

TEST_F(Consent, ThePrivacyButtonOpensThePlatformsOptionsOnceConsentWasAsked)
{
    // The first launch only answers the form. The second one has that answer on record, which is
    // what makes the privacy button open the platform's options.
    liveIn("FR");
    startTestScene();
    choose("decline");
    game.quit();
    startTestScene();
    reopenSettings();

    game.settings().set("sandbox.consent", "fail");
    game.tap("privacy");
    game.advance(0.5s);
    EXPECT_TRUE(game.log.contains("Loading consent form with error: "));

    // The setting is changed while the game runs, so the same button must ask again at each tap
    // and recover from the error before.
    game.settings().set("sandbox.consent", "work");
    game.tap("privacy");
    game.advance(0.5s);
    // The options use the same sheet item as the consent form; only the title tells the two apart.
    EXPECT_EQ(game.text("sandboxSheet/title"), "Gizlilik seçenekleri");
    game.screenshot("privacy-options");
    choose("consent");

    game.tap("resetConsent");
    reopenSettings();
    EXPECT_FALSE(game.isShown("privacy"));
}

TEST_F(Consent, OnlyTwoStatesGetThePanelAndTheRegionIsAskedForOnce)
{
    // The flag says whether the button is expected. Texas shows that the country alone is not
    // enough, and California under TR that the state alone is not either.
    const std::tuple<const char*, const char*, bool> places[] = {{"US", "California", true},
                                                                 {"US", "Virginia", true},
                                                                 {"US", "Texas", false},
                                                                 {"TR", "California", false}};
    for (const auto& [country, region, isOffered] : places) {
        SCOPED_TRACE(QString("%1 %2").arg(country, region).toStdString());
        // Drops the region saved for the previous place, which would otherwise answer for this
        // one.
        game.dataFolder().removeRecursively();
        liveIn(country, region);
        // The order matters: the first start learns the region from a working site, and the second
        // must reach the same result from the saved value although the site fails.
        for (const char* site : {"work", "fail"}) {
            game.settings().set("sandbox.web.geolocation", site);
            startTestScene();
            reopenSettings();
            EXPECT_EQ(game.isShown("privacy"), isOffered);
            EXPECT_EQ(game.savedPreferences()[regionKey].toInt(-1), int(isOffered));
            // Killing the game skips the save made at a quit, so the region must have been written
            // as soon as it was known.
            game.kill();
        }
    }
}

TEST_F(Consent, ASilentGeolocationSiteIsGivenUpAfterTwoSecondsAndAskedAgainAtTheNextStart)
{
    liveIn("US", "Virginia");
    game.settings().set("sandbox.web.geolocation", "stall");
    game.patience = 50ms;
    startTestScene();
    reopenSettings();
    // Reopening the settings has already taken 0.1 seconds, so the two checks fall at about 1.8
    // and 2.2 seconds after it, on either side of the limit.
    game.advance(1.7s);
    EXPECT_FALSE(game.log.contains("Exception : "));
    game.advance(0.4s);
    EXPECT_TRUE(game.log.contains("Exception : "));

    game.settings().set("sandbox.web.geolocation", "work");
    game.patience = 10s;
    // The site works again, but this launch has given up on it; only the start after the quit asks
    // once more.
    reopenSettings();
    EXPECT_FALSE(game.isShown("privacy"));
    game.quit();
    startTestScene();
    reopenSettings();
    EXPECT_TRUE(game.isShown("privacy"));
}

TEST_F(Consent, TheDoNotSellSwitchIsKeptAndReachesTheNetworkAtTheNextStart)
{
    game.startAt({.level = 12});
    ZeltoGdprManager::OpenCustomGdpr();
    game.advance(0.5s);
    // Looks the knob up at every call, because the restart below builds the items anew. A negative
    // offset means off, a positive one on.
    const auto knob = [this] { return game.item<Node>("doNotSellPanel/knob").offset().x(); };
    EXPECT_LT(knob(), 0);
    game.tap("doNotSellPanel/switch");
    EXPECT_GT(knob(), 0);
    game.screenshot("do-not-sell-on");
    game.tap("doNotSellPanel/accept");
    game.advance(0.5s);
    EXPECT_FALSE(game.isShown("doNotSellPanel"));

    // Without this, lines from the first launch would be counted with those of the next start.
    game.log.clear();
    game.restart();
    EXPECT_EQ(game.savedPreferences()["com.zeltogdpr.doNotSell"].toInt(), 1);
    EXPECT_GT(knob(), 0);
    EXPECT_THAT(networkCalls().filter("do not sell"), ElementsAre("Test mediation: do not sell on"));
}

TEST_F(Consent, ThePanelSpeaksElevenLanguagesWithLiveLinks)
{
    // Ten cultures have their own text. Turkish has none and expects the English header, which
    // makes the eleventh language.
    const std::pair<const char*, const char*> headers[] = {{"cs_CZ", "Zdravíme!"},
                                                           {"fr_CA", "Bienvenue !"},
                                                           {"de_DE", "Herzlich willkommen!"},
                                                           {"id_ID", "Selamat datang!"},
                                                           {"it_IT", "Ti diamo il benvenuto!"},
                                                           {"pl_PL", "Witaj!"},
                                                           {"pt_BR", "Bem-vindo!"},
                                                           {"ru_RU", "Добро пожаловать!"},
                                                           {"es_MX", "¡Te damos la bienvenida!"},
                                                           {"vi_VN", "Xin chào!"},
                                                           {"tr_TR", "Welcome!"}};
    game.settings().set("maker.site", "https://maker.test");
    for (const auto& [culture, header] : headers) {
        SCOPED_TRACE(culture);
        game.settings().set("device.culture", culture);
        // Emptied for each culture, so the check below proves that both links were opened once,
        // terms before privacy, in this very translation.
        game.device().openedUrls.clear();
        openDoNotSellPanel();
        EXPECT_EQ(game.text("doNotSellPanel/title"), header);
        game.screenshot(QString("do-not-sell-") + culture);
        tapLinks();
        EXPECT_THAT(game.device().openedUrls,
                    ElementsAre("https://maker.test/terms.html", "https://maker.test/privacy.html"));
        game.quit();
    }
}
