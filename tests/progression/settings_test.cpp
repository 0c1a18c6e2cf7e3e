/*
 * Opens the settings panel from several screens and checks what its controls do to the screen, the
 * audio, the saved preferences, the reminders and the addresses handed to the device. Settings
 * that stand for the player's region or the outer links are set before open(), which starts the
 * game and taps the settings button. The helpers then act on the one panel that is open, with time
 * advanced after each tap.
 */
#include "support/game_driver.h"

#include <QUrlQuery>

using testing::Contains;
using testing::ElementsAre;

namespace {
class SettingsPanel : public GameTest {
protected:
    void tap(const QString& path)
    {
        game.tap(path);
        game.advance(0.6s);
    }

    void open()
    {
        game.startAt({.level = 12});
        tap("settings");
    }

    /// Drags the slider's handle by a share of the slider's width.
    void slide(const QString& slider, double share)
    {
        // The width is measured in scene coordinates, the same that the drag uses, so a share
        // means the same in a window of another size. On a track 200 wide, a share of -0.4 gives a
        // way of -80: the pointer passes -40 and ends at -80 from the handle's centre.
        const QQuickItem& track = game.item("settingsPanel/" + slider);
        const QPoint start = game.centreOf(&game.item("settingsPanel/" + slider + "/handle"));
        const QPoint way(int(track.mapRectToScene(track.boundingRect()).width() * share), 0);
        game.drag({start, start + way / 2, start + way});
    }

    QString handleOf(const QString& slider)
    {
        return game.item(slider + "/glyph").property("name").toString();
    }
};

TEST_F(SettingsPanel, GivesBackTheScreenThatItCovered)
{
    game.startAt({.level = 12});
    // The visits build on each other: each path is tapped on the screen that the row before has
    // led to, so the rows can't be reordered. The empty path stands for the screen on which the
    // game starts.
    const std::pair<QString, Screens> visits[] = {{"", Screens::WelcomeScreen},
                                                  {"welcome/play", Screens::Gameplayscreen},
                                                  {"gameplay/map", Screens::MainLevelScreen},
                                                  {"istanbul1", Screens::SubLevelScreen}};
    for (const auto& [way, screen] : visits) {
        if (!way.isEmpty())
            tap(way);
        for (const bool usesKey : {true, false}) {
            tap("settings");
            EXPECT_EQ(game.screen(), Screens::SettingsPanel);
            usesKey ? game.pressBack() : game.tap("settingsPanel/close");
            game.advance(0.6s);
            EXPECT_EQ(game.screen(), screen);
            EXPECT_FALSE(game.isShown("settingsPanel"));
        }
    }
    // Four screens, each with two ways of closing, make eight openings.
    EXPECT_EQ(game.events().count("c_settings_open"), 8);
}

TEST_F(SettingsPanel, TheShopOpenedFromItClosesToTheScreenThatItCovered)
{
    game.playAt({.level = 12});
    tap("settings");
    tap("settingsPanel/shop");
    EXPECT_EQ(game.screen(), Screens::ShopPanel);
    EXPECT_FALSE(game.isShown("settingsPanel"));
    // Going back from the shop must skip the settings panel, which the shop has replaced, and end
    // at the gameplay screen beneath.
    game.pressBack();
    EXPECT_EQ(game.screen(), Screens::Gameplayscreen);
}

TEST_F(SettingsPanel, OffersThePrivacyControlWhereOneApplies)
{
    game.settings().set("sandbox.location.country", "US");
    game.settings().set("sandbox.location.region", "California");
    open();
    game.screenshot("settings-with-privacy");
    tap("settingsPanel/privacySettings");
    EXPECT_TRUE(game.isShown("doNotSellPanel"));
}

TEST_F(SettingsPanel, TheSlidersSetTheVolumesForGood)
{
    open();
    game.screenshot("settings");
    EXPECT_FALSE(game.isShown("settingsPanel/privacySettings"));
    // A drag over the whole width reaches the end of the track from wherever the handle stands, so
    // an exact 0 can be expected here and an exact 1 below. The partial drag of the sound needs a
    // tolerance.
    slide("music", -1);
    slide("sound", -0.4);
    EXPECT_EQ(game.audio().channels["music"].volume, 0);
    // Kept as it was really set, so that the value after the restart can be held against it far
    // more closely than against 0.5.
    const double effects = game.audio().channels["effects"].volume;
    EXPECT_NEAR(effects, 0.5, 0.05);
    EXPECT_EQ(game.events().filter("c_settings_music").last(), "c_settings_music_off");
    EXPECT_THAT(game.events(), Contains("c_settings_sound_on"));

    game.windowSize = {540, 1200};
    game.restart();
    tap("settings");
    tap("settingsPanel/reminders");
    game.screenshot("settings-off");
    EXPECT_NEAR(game.audio().channels["effects"].volume, effects, 1e-6);
    EXPECT_EQ(handleOf("music"), "music_off");
    // Just a silent slider changes its glyph; the sound is lowered but not off.
    EXPECT_EQ(handleOf("sound"), "sound");
    slide("music", 1);
    EXPECT_EQ(game.audio().channels["music"].volume, 1);
    EXPECT_EQ(handleOf("music"), "music");
}

TEST_F(SettingsPanel, TheSwitchForbidsAndAllowsRemindersAndIsSavedAtOnce)
{
    open();
    EXPECT_EQ(game.text("settingsPanel/reminders"), "AÇIK");
    for (const int allowed : {0, 1}) {
        tap("settingsPanel/reminders");
        // The saved file is read before the pause, so that a save made on pausing can't hide a
        // missing one. The default of -1 keeps an absent entry from passing for a 0.
        EXPECT_EQ(game.savedPreferences()["AllowNotification"].toInt(-1), allowed);
        game.pause();
        EXPECT_EQ(game.reminders().size(), 2 * allowed);
        game.resume();
    }
}

TEST_F(SettingsPanel, LinksLeadToTheMakersPagesAndSupport)
{
    game.settings().set("maker.site", "http://127.0.0.1/");
    open();
    tap("settingsPanel/terms");
    tap("settingsPanel/privacyPolicy");
    tap("settingsPanel/contact");
    // Taking the mail off the list leaves the two web pages to be compared by themselves.
    const QString mail = game.device().openedUrls.takeLast();
    EXPECT_THAT(game.device().openedUrls,
                ElementsAre("http://127.0.0.1/terms.html", "http://127.0.0.1/privacy.html"));

    EXPECT_TRUE(mail.startsWith("mailto:destek@localhost?subject=Duveru%20Tirvalo%20Oyunu%20i%C3%A7in"));
    // In a mailto address a plus sign is not a space, so spaces must be written as %20, and the
    // plus in "Test Phone 8+" must be escaped too. The decoded body below shows that it comes
    // back.
    EXPECT_FALSE(mail.contains('+'));
    const QString body = QUrlQuery(QUrl(mail)).queryItemValue("body", QUrl::FullyDecoded);
    EXPECT_TRUE(body.contains("\n\nModel: Test Phone 8+\n\nOS: Test OS 1\n\nLanguage: Turkish\n\n"));
    EXPECT_TRUE(body.endsWith("\n\nId: test-device\n\n________"));
    EXPECT_EQ(game.screen(), Screens::WelcomeScreen);
    EXPECT_THAT(game.events().filter("c_settings"), ElementsAre("c_settings_open", "c_settings_termsofcondtn",
                                                                "c_settings_policy", "c_settings_support"));
}

TEST_F(SettingsPanel, SharingLeavesItOpen)
{
    open();
    tap("settingsPanel/share");
    EXPECT_THAT(game.events(), Contains("c_settings_share"));
    EXPECT_EQ(game.screen(), Screens::SettingsPanel);
}

TEST_F(SettingsPanel, TheProfileOpensInItsAppOrElseOnTheWebOncePerStay)
{
    const QString app = "twitter://user?screen_name=duverutirvalo";
    game.settings().set("links.twitterAppScheme", "twitter");
    open();
    tap("settingsPanel/twitter");
    // Pausing and resuming stands for the player's trip to the app and back.
    game.pause();
    game.resume();
    game.settle();
    EXPECT_THAT(game.device().openedUrls, ElementsAre(app));

    // This time no pause follows, and the three presses together add two addresses: the app's link
    // once more and the web page once.
    for (int press = 0; press < 3; ++press)
        tap("settingsPanel/twitter");
    EXPECT_THAT(game.device().openedUrls,
                ElementsAre(app, app, game.settings().url("links.twitterPage").toString()));
}
} // namespace
