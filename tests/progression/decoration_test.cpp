/*
 * Checks the ornaments and small extras of the screens: badges, sparkles, spinning rays, the
 * events of the map buttons and the developers' overlay. Animated values are read from live nodes
 * while the driver moves the game on, so a test judges a peak, a count or an angle after a known
 * time.
 */
#include "engine/node.h"
#include "progression/menus/ui_manager.h"
#include "support/game_driver.h"

namespace {
class Decorations : public GameTest {
protected:
    /// The greatest value that a measure takes in any frame of that time.
    double peakOf(const std::function<double()>& measure, Seconds time)
    {
        double peak = measure();
        for (Seconds passed{}; passed < time; passed += GameDriver::frameTime) {
            game.step();
            peak = std::max(peak, measure());
        }
        return peak;
    }
};

TEST_F(Decorations, TheWelcomeScreensBadgesJumpAndSwellOnlyWhileItIsShown)
{
    game.startAt({.level = 20});
    const Node& coin = game.item<Node>("welcome/freeCoin");
    const Node& notice = game.item<Node>("welcome/dailyPuzzle/NotiIcon");
    const auto height = [&] { return coin.offset().y(); };
    const auto size = [&] { return notice.scale(); };
    EXPECT_NEAR(peakOf(height, 5s), 20, 0.1);
    EXPECT_GT(peakOf(size, 5s), 1.2);

    game.tap("welcome/play");
    game.advance(1.5s);
    // The values at rest are exact: a coin hidden in mid-jump has to drop back to 0 and to a scale
    // of 1 instead of keeping its stretched shape.
    EXPECT_EQ(peakOf(height, 5s), 0);
    EXPECT_EQ(peakOf(size, 5s), 1);
    EXPECT_EQ(coin.scaleX(), 1);
    EXPECT_EQ(coin.scaleY(), 1);
}

TEST_F(Decorations, SparklesComeInBurstsOfSevenAndGoBackToTheirPool)
{
    game.startAt({});
    QList<QQuickItem*> glows = game.item("logo/sparkles").childItems();
    glows.removeIf([](QQuickItem* child) { return !qobject_cast<Node*>(child); });
    const auto noneIsLit = [&] { return std::ranges::none_of(glows, &QQuickItem::isVisible); };
    // Counting begins between two bursts, since one already under way would give fewer than seven.
    ASSERT_TRUE(game.advanceUntil(noneIsLit));

    int lit = 0;
    // Declared after the counter, it is destroyed first, which cuts the connections before the
    // count they write to is gone.
    QObject listener;
    for (QQuickItem* glow : glows)
        QObject::connect(glow, &QQuickItem::visibleChanged, &listener,
                         [&, glow] { lit += glow->isVisible(); });
    // Without this wait the next one would end at once, because no glow is lit yet.
    game.advanceUntil([&] { return lit > 0; });
    game.advanceUntil(noneIsLit);
    EXPECT_EQ(lit, 7);
}

TEST_F(Decorations, ASpinStopsWhenItIsHiddenAndGoesOnFromThere)
{
    game.startAt({});
    QQmlComponent prefab(qmlEngine(&game.item("welcome")));
    prefab.setData("import Duveru.Ui; Rays {}", {});
    const std::unique_ptr<Node> rays(qobject_cast<Node*>(prefab.create()));
    ASSERT_TRUE(rays) << prefab.errorString().toStdString();
    rays->setParentItem(&game.item("welcome"));

    game.advance(2.1s);
    // The rays turn 30 degrees in 2.1 seconds. The two seconds spent hidden add nothing, so the
    // second run ends near 60 degrees and not near 90.
    EXPECT_NEAR(rays->angle(), -30, 1);
    rays->hide();
    game.advance(2s);
    EXPECT_NEAR(rays->angle(), -30, 1);
    rays->show();
    game.advance(2.1s);
    EXPECT_NEAR(rays->angle(), -60, 2);
}

TEST_F(Decorations, TheMapButtonsSendTheEventsThatTheSceneNames)
{
    game.playAt({.level = 3});
    game.tap("gameplay/map");
    game.pressBack();
    game.settle();
    game.tap("welcome/map");
    EXPECT_EQ(game.screen(), Screens::MainLevelScreen);
    EXPECT_THAT(game.events().filter("ce_map_click"),
                testing::ElementsAre("ce_map_click_game", "ce_map_click_welcome"));
}

TEST_F(Decorations, TheDevelopersOverlayIsHiddenUntilItIsAskedFor)
{
    game.windowSize = {540, 1200};
    game.startAt({});
    UIManager& overlay = *frameLoop().components().find<UIManager>();
    // 540 / 1080 is 0.5 and 1200 / 1920 is 0.625.
    EXPECT_EQ(overlay.widthFactor(), 0.5);
    EXPECT_EQ(overlay.heightFactor(), 0.625);
    EXPECT_FALSE(game.isShown("comingSoon"));

    overlay.showComingSoon("YAKINDA");
    game.advance(0.5s);
    EXPECT_EQ(game.text("comingSoon"), "YAKINDA");
    game.tap("comingSoon");
    game.advance(0.5s);
    EXPECT_FALSE(game.isShown("comingSoon"));

    // The second fill replaces the first, so 2 times 3 gives 6 buttons, where adding to the first
    // 16 would give 22. The last reads 1:2 as both indexes count from zero.
    overlay.fillDebugGrid(4, 4);
    overlay.fillDebugGrid(2, 3);
    const QList<QQuickItem*> buttons = game.item("debugGrid").childItems();
    ASSERT_EQ(buttons.size(), 6);
    EXPECT_EQ(buttons.last()->property("text").toString(), "1:2");
}
} // namespace
