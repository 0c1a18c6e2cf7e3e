/*
 * Checks that milestone events go out in a fixed order, once per installation, and for new users
 * only after enough play. Tests pass level numbers straight to the sender and read back the event
 * names.
 */
#include "core/services/fraud_prevention_helper.h"
#include "gameplay/level/attribution_milestones.h"
#include "support/game_driver.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {
class Milestones : public GameTest {
protected:
    QStringList tracked() { return game.events().filter(QRegularExpression("^(lvl|cty)...$")); }

    QStringList trackedAfter(const QList<int>& levelNumbers)
    {
        game.events().clear();
        for (const int number : levelNumbers)
            SendAdjustEvent(number);
        return tracked();
    }
};

TEST_F(Milestones, FinishingAMilestoneLevelSendsItsEventOnceAnInstallation)
{
    game.playAt({.level = 18});
    // Solving level 18 sends the event that number 19 triggers.
    game.solveLevel();
    EXPECT_THAT(tracked(), ElementsAre("lvl020"));
    game.restart();
    EXPECT_THAT(trackedAfter({19}), IsEmpty());
}

TEST_F(Milestones, EachEventWaitsForTheOneBeforeIt)
{
    game.startAt({.level = 12});
    EXPECT_THAT(trackedAfter({20, 49, 99, 108, 249, 270, 499, 540, 1080}), IsEmpty());

    game.settings().set("sandbox.attribution", "fail");
    EXPECT_THAT(trackedAfter({19}), IsEmpty());
    EXPECT_TRUE(game.log.contains("Adjust EventLog Error."));

    game.settings().set("sandbox.attribution", "work");
    // The early 49 and the repeated 19 send nothing. The failed attempt above did not use up
    // lvl020, so it still comes first.
    EXPECT_THAT(trackedAfter({49, 19, 19, 49, 54, 99, 108, 249, 270, 499, 540, 1080}),
                ElementsAre("lvl020", "lvl050", "ctymos", "lvl100", "ctysfo", "lvl250", "ctytok", "lvl500",
                            "ctyrom", "ctybue"));
}

TEST_F(Milestones, ANewUserMustHavePlayedForAWhile)
{
    game.startAt({.level = 12, .preferences = {{FraudPreventionHelper::IsNewUserKey, 1}}});
    EXPECT_THAT(trackedAfter({19, 49, 54}), ElementsAre("lvl020"));
    // Five minutes pass in one-second frames. They release lvl050 and ctymos, but 99 still sends
    // nothing.
    for (int second = 0; second < 300; ++second)
        frameLoop().step(1s);
    EXPECT_THAT(trackedAfter({49, 54, 99, 108}), ElementsAre("lvl050", "ctymos"));
}
} // namespace
