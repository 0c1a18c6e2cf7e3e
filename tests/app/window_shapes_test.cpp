/*
 * Runs the game in three window shapes and checks that the controls a player can reach lie wholly
 * inside the window and above the banner. The fixture starts the game in a shape, names each
 * reachable control by its path of object names, and lists those that stick out. One test compares
 * the names across shapes on the welcome screen and in a level; the other opens and closes the
 * pop-ups in turn. Each shape gets a game of its own, which is quit before the next one starts.
 */
#include "core/storage/serialization.h"
#include "support/adverts.h"
#include "support/game_driver.h"

using testing::IsEmpty;

namespace {
struct Shape {
    const char* name;
    QSize size;
};
/// 9:16, 9:20 and 3:4.
const Shape shapes[] = {{"9x16", {540, 960}}, {"9x20", {540, 1200}}, {"3x4", {720, 960}}};

struct Scene {
    const char* name;
    int level;
    bool adsRemoved;
};
/// A light section and a night one, with the banner and after its removal.
const Scene scenes[] = {
    {"day", 3, false},
    {"day-no-ads", 3, true},
    {"night", 300, false},
    {"night-no-ads", 300, true},
};

/// Plays the shipped game in each window shape. Also makes `build/screenshots/shape-*.png`.
class WindowShapes : public GameTest {
protected:
    void SetUp() override { game.usesShippedContent = true; }

    void startIn(const Shape& shape, const Scene& scene)
    {
        game.windowSize = shape.size;
        QVariantMap preferences;
        // The key is serialized just like the value. While the banner is wanted the key is left
        // out, not stored as false.
        if (scene.adsRemoved)
            preferences[SerializationExtensions::Serialize(QString("AdsRemoved"))] =
                SerializationExtensions::Serialize(true);
        game.startAt({.level = scene.level, .coins = 1240, .score = 5318, .preferences = preferences});
    }

    /// Named by the objects that hold it, so that two shapes can be compared.
    static QString pathOf(const QQuickItem* control)
    {
        QStringList path;
        // Walks up to the root and puts each name in front, so the outermost comes first: a "map"
        // inside "gameplaypanel" inside "gameplay" gives "gameplay/gameplaypanel/map". Items
        // without a name are skipped, and a control with no name anywhere above it goes by its
        // class.
        for (const QQuickItem* item = control; item; item = item->parentItem()) {
            if (!item->objectName().isEmpty())
                path.prepend(item->objectName());
        }
        return path.isEmpty() ? control->metaObject()->className() : path.join('/');
    }

    QStringList reachableNames()
    {
        QStringList names;
        for (const QQuickItem* control : game.reachableControls())
            names += pathOf(control);
        // Sorted, so that only the set of controls counts and not the order in which they were
        // found. Repeated names stay, so losing one of two namesakes still shows.
        names.sort();
        return names;
    }

    /// The controls that stick out of the window, or into the banner while it is shown.
    QStringList misplacedControls()
    {
        QRectF room(QPointF(), QSizeF(game.windowSize));
        // While a banner is shown, the room for controls ends at the banner's upper edge instead
        // of the bottom of the window.
        if (Adverts::isBannerShown(game)) {
            const QString banner = game.isShown("mediationBanner") ? "mediationBanner" : "backfillBanner";
            const QQuickItem& item = game.item(banner);
            room.setBottom(item.mapToScene({0, 0}).y());
        }
        QStringList misplaced;
        for (const QQuickItem* control : game.reachableControls()) {
            // The banner's own controls lie below the shortened room and would otherwise be
            // reported.
            const QString name = pathOf(control);
            if (name.contains("Banner"))
                continue;
            // What a scroll view cuts off at its edge is meant to be cut off.
            QRectF area = control->mapRectToScene(control->boundingRect());
            // Each ancestor that clips cuts the area further, so with nested views only the part
            // inside all of them is measured.
            for (const QQuickItem* above = control->parentItem(); above; above = above->parentItem()) {
                if (above->clip())
                    area &= above->mapRectToScene(above->boundingRect());
            }
            // A backdrop that catches the taps around a pop-up covers the whole stage.
            const bool isBackdrop = area.height() >= game.windowSize.height() - 0.5;
            // Half a pixel of slack on each side keeps rounding in the mapping from counting as
            // sticking out.
            if (!isBackdrop && !room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(area))
                misplaced += QString("%1 at %2,%3 %4x%5")
                                 .arg(name)
                                 .arg(area.x())
                                 .arg(area.y())
                                 .arg(area.width())
                                 .arg(area.height());
        }
        return misplaced;
    }
};

TEST_F(WindowShapes, EveryControlOfTheWelcomeScreenAndOfALevelIsWhollyInViewAndReachable)
{
    for (const Scene& scene : scenes) {
        // Emptied for each scene and filled by its first shape, 9x16, with which the later shapes
        // are then compared.
        QStringList welcomeControls, levelControls;
        for (const Shape& shape : shapes) {
            SCOPED_TRACE(QString("%1 in %2").arg(scene.name, shape.name).toStdString());
            // A control that something covers in one shape drops out of the list.
            const auto expectControlsInView = [&](QStringList& inFirstShape, const char* screen) {
                EXPECT_THAT(misplacedControls(), IsEmpty());
                const QStringList reachable = reachableNames();
                if (inFirstShape.isEmpty())
                    inFirstShape = reachable;
                EXPECT_EQ(reachable, inFirstShape);
                game.screenshot(QString("shape-%1-%2-%3").arg(screen, scene.name, shape.name));
            };
            startIn(shape, scene);
            expectControlsInView(welcomeControls, "welcome");

            game.tap("welcome/play");
            game.settle();
            // Without the level on screen the checks below would look at the wrong controls, so
            // the test stops here.
            ASSERT_EQ(game.screen(), Screens::Gameplayscreen);
            EXPECT_EQ(Adverts::isBannerShown(game), !scene.adsRemoved);
            expectControlsInView(levelControls, "level");
            game.quit();
        }
        // The lists of the shapes could agree and yet all lack the same control, so three that a
        // level must have are asked for by name.
        EXPECT_THAT(levelControls,
                    testing::IsSupersetOf({"gameplay/gameplaypanel/map", "gameplay/gameplaypanel/pickUpHint",
                                           "settingandshoppanel/shop"}))
            << levelControls.join(", ").toStdString();
    }
}
TEST_F(WindowShapes, ThePopUpsOfTheWelcomeScreenKeepTheirControlsInViewAndAboveTheBanner)
{
    // Each opens from the welcome screen and goes back to it.
    const std::pair<const char*, const char*> popUps[] = {
        {"settings", "settingsPanel/close"},
        {"shop", "shopPanel/close"},
        {"welcome/dailyTasks", "dailyTaskPanel/close"},
        {"welcome/passport", "passportPanel/close"},
        {"welcome/map", "levelMap/back"},
        {"welcome/invite", "invitePanel/close"},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        // The day scene keeps its banner, so the pop-ups are measured against the smaller room.
        startIn(shape, scenes[0]);
        game.tap("welcome/play");
        game.settle();
        game.pressBack();
        game.settle();
        ASSERT_EQ(game.screen(), Screens::WelcomeScreen);
        for (const auto& [opener, closer] : popUps) {
            SCOPED_TRACE(opener);
            game.tap(opener);
            game.settle();
            EXPECT_THAT(misplacedControls(), IsEmpty());
            // Only the part after the last slash goes into the file name: "welcome/dailyTasks"
            // becomes "dailyTasks", and "settings" stays whole.
            game.screenshot(QString("shape-%1-%2").arg(QString(opener).section('/', -1), shape.name));
            game.tap(closer);
            game.settle();
            // If the watch panel is up once a pop-up has closed, it is closed too, so that the
            // next opener is tapped on a bare welcome screen.
            if (game.isShown("watchPanel")) {
                game.tap("watchPanel/close");
                game.settle();
            }
            ASSERT_EQ(game.screen(), Screens::WelcomeScreen);
        }
        game.quit();
    }
}
} // namespace
