/*
 * Brings up the rating panel by solving level 4 and follows its ways out: stars, back key,
 * feedback mail and sharing. What matters is which address is opened and whether the answered key
 * is written to the preferences, since that key keeps the panel from coming back. The last test
 * opens the store pages of other games from the map.
 */
#include "core/progress/one_time_prompts.h"
#include "online/rating/rate_controller.h"
#include "platform/preferences.h"
#include "support/panel_fixture.h"

#include <QUrlQuery>

using testing::IsEmpty;

namespace {
class Rating : public PanelTest {
protected:
    Rating() { game.settings().set("store.detailsUrl", "market://details"); }

    // The key is deleted after the start and before the level is solved, because the panel comes
    // up at the level's end and needs the key to be absent.
    void reachThePanel()
    {
        game.playAt({.level = 4});
        preferences().deleteKey(OneTimePrompts::ratePanelAnsweredKey);
        game.solveLevel();
        ASSERT_EQ(game.screen(), Screens::RatePanel);
    }

    static bool isAnswered() { return preferences().hasKey(OneTimePrompts::ratePanelAnsweredKey); }

    const QString storePage = "market://details?id=com.quembrolith.nalvorespiquandel";
};

TEST_F(Rating, AHighRatingLeadsToTheReviewOrElseToTheStorePage)
{
    // Three stars lead nowhere. From four stars the review sheet is tried, and the store page
    // takes its place when the review fails, stalls or is refused.
    const struct {
        int stars;
        QString review;
        bool showsReview;
        bool opensStore;
    } cases[] = {
        {3, "work", false, false}, {4, "work", true, false},   {5, "fail", false, true},
        {5, "stall", false, true}, {5, "refuse", false, true},
    };
    for (const auto& [stars, review, showsReview, opensStore] : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(stars).arg(review).toStdString());
        game.settings().set("sandbox.review", review);
        reachThePanel();
        press("ratePanel/star" + QString::number(stars));
        press("ratePanel/send");
        EXPECT_EQ(game.isShown("sandboxSheet"), showsReview);
        // The exchange empties the list, so that an address opened in one case is not counted in
        // the next.
        EXPECT_EQ(std::exchange(game.device().openedUrls, {}),
                  opensStore ? QStringList(storePage) : QStringList());
        EXPECT_FALSE(game.isShown("ratePanel"));
        EXPECT_TRUE(isAnswered());
        game.quit();
    }
}

TEST_F(Rating, SendingWithoutAStarCountsAsAnAnswerAndLeavesThePanelOpen)
{
    reachThePanel();
    press("ratePanel/send");
    EXPECT_TRUE(isAnswered());
    EXPECT_EQ(game.screen(), Screens::RatePanel);

    press("ratePanel/star5");
    press("ratePanel/star4");
    // The fourth star was pressed after the fifth and lowers the rating, so the fifth no longer
    // has the colour of the first.
    EXPECT_EQ(game.item<Node>("star4").color(), game.item<Node>("star1").color());
    EXPECT_NE(game.item<Node>("star5").color(), game.item<Node>("star1").color());
    game.screenshot("rate");
    EXPECT_THAT(game.device().openedUrls, IsEmpty());
}

TEST_F(Rating, TheBackKeyClosesItUnansweredAndTheLevelsEndGoesOn)
{
    game.setRemoteValues({}, {{"and_showlevel_rateus", "4,6"}});
    reachThePanel();
    // The finish panel has to outlast both presses, as its button is tapped next.
    for (int presses = 0; presses < 2; ++presses) {
        game.pressBack();
        game.advance(0.6s);
    }
    EXPECT_FALSE(game.isShown("ratePanel"));
    EXPECT_FALSE(isAnswered());

    // The panel is due after levels 4 and 6. Level 4 is solved already, so the loop solves level
    // 5, where it stays away, and level 6, where it returns.
    for (const bool isDue : {false, true}) {
        game.tap("finishPanel/next");
        game.advance(1s);
        game.solveLevel();
        EXPECT_EQ(game.isShown("ratePanel"), isDue);
    }
}

TEST_F(Rating, TheFeedbackMailIsEscapedWithoutPlusSigns)
{
    reachThePanel();
    press("ratePanel/feedback");
    ASSERT_EQ(game.device().openedUrls.size(), 1);
    const QString address = game.device().openedUrls[0];
    EXPECT_TRUE(address.startsWith("mailto:destek@localhost?subject=Duveru%20Tirvalo%20Oyunu%20i%C3%A7in"));
    // In a mailto address a plus sign is not read as a space. The model's name has a plus of its
    // own, which has to be escaped as well.
    EXPECT_FALSE(address.contains('+'));
    EXPECT_EQ(QUrlQuery(QUrl(address)).queryItemValue("body", QUrl::FullyDecoded),
              "Please Enter your message here\n\n\n\n________\n\nPlease Do Not Modify This\n\n"
              "Model: Test Phone 8+\n\nOS: Test OS 1\n\n________");
}

TEST_F(Rating, SharingClosesThePanelUnansweredButLeavesTheSettingsOpen)
{
    reachThePanel();
    press("ratePanel/share");
    press("sandboxSheet/copy");
    EXPECT_FALSE(game.isShown("ratePanel"));
    EXPECT_FALSE(isAnswered());

    // The level's end goes on after sharing, and the settings are opened in the next level.
    for (const QString button : {"finishPanel/next", "settings", "settingsPanel/share", "sandboxSheet/copy"})
        press(button);
    EXPECT_EQ(game.screen(), Screens::SettingsPanel);
    EXPECT_EQ(game.device().sharedTexts.size(), 2);
}

TEST_F(Rating, AUsedTicketIsNotLaunchedAgain)
{
    reachThePanel();
    press("ratePanel/star5");
    press("ratePanel/send");
    game.tap("sandboxSheet/send");
    game.advance(0.1s);
    EXPECT_THAT(game.device().openedUrls, IsEmpty());

    RateController::Instance()->GotoStore();
    EXPECT_EQ(game.device().openedUrls, QStringList(storePage));
    // The review was launched once and its ticket is used up, so GotoStore opens the store page
    // without trying a second launch.
    EXPECT_EQ(game.log.lines().count("launchFlowOperationRoutine"), 1);
}

TEST_F(Rating, TheMapLeadsToTheStorePagesOfTheOtherGames)
{
    // The "&" has to reach the address as %26, or it would begin another parameter.
    game.settings().set("store.otherGameId", "a&b");
    game.startAt({.level = 12});
    game.tap("welcome/map");
    game.settle();
    game.screenshot("other-games");
    game.tap("classicEdition");
    game.tap("otherGame");
    EXPECT_EQ(game.device().openedUrls,
              QStringList({"market://details?id=com.quembrolith.quilm", "market://details?id=a%26b"}));
    EXPECT_EQ(game.events().count("ce_crosspromo_click_level"), 2);
}
} // namespace
