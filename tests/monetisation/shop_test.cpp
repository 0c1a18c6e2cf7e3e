/*
 * Buys through a simulated store and checks that each purchase is granted once, saved, shown in
 * the counters and reported, and that nothing is granted when the store or the payment fails. Most
 * tests start at a level, open the shop, tap a price and answer the store's sheet, then kill, quit
 * or restart the game to see what was really saved. Unless a test sets other values, the balance
 * begins at 200 coins, and expected totals build on that. The holiday tests depend on the device's
 * clock, which must be set before the start.
 */
#include "core/progress/game_data_controller.h"
#include "monetisation/shop/iap_manager.h"
#include "monetisation/shop/shop_controller.h"
#include "monetisation/shop/shop_texts.h"
#include "support/game_driver.h"

using testing::Contains;

namespace {
const QDateTime beforeTheHolidayEnds({2019, 8, 29}, {20, 30});

class Shop : public GameTest {
protected:
    void ask(const QString& entry)
    {
        // An entry may lie outside the visible part of the list, so it is scrolled into view
        // before the tap. The store's sheet is left unanswered for the caller.
        game.scrollTo(entry + "/PriceBg");
        game.tap(entry + "/PriceBg");
    }

    void buy(const QString& entry)
    {
        ask(entry);
        game.tap("sandboxSheet/buy");
        // Just one step, not a settle: callers can still catch the coins in flight, or kill the
        // game before any later save.
        game.step();
    }

    /// Into a level, with the holiday offer still to be seen.
    void playToTheHolidayOffer()
    {
        // Prompts count as unseen here so that the holiday offer can come, while otherPrompts sets
        // the flags of three others by hand.
        game.startAt({.level = 12, .hasSeenPrompts = false, .preferences = otherPrompts});
        game.tap("play");
        game.advance(1s);
    }

    int savedFreeUses(const QString& hint)
    {
        // Reads what is on disk, not the running game. A key such as FreePickUpHintCount that was
        // not saved counts as 0.
        return game.savedPreferences()["Free" + hint + "HintCount"].toInt();
    }

    /// A folder in the file's place makes every write fail, whoever runs the test.
    void setWritable(const QString& file, bool writable)
    {
        // The real file waits under the name ".aside", so its contents come back unchanged. rmdir
        // removes only an empty folder, so anything written inside would fail the test. The
        // assertions leave this helper alone, not the test that called it.
        QDir folder = game.dataFolder();
        if (writable)
            ASSERT_TRUE(folder.rmdir(file) && folder.rename(file + ".aside", file));
        else
            ASSERT_TRUE(folder.rename(file, file + ".aside") && folder.mkdir(file));
    }

    // Counts from the last clearing of the log and across launches, so a purchase that the store
    // hands over again after a restart adds to the number.
    int deliveries() { return int(game.log.lines().filter("PurchaseProcessingResult").size()); }

    const QVariantMap otherPrompts = {
        {"isFirstTimeDictionaryInformPnael", 1}, {"isTimeToOpenDailyInformPanel", 1}, {"ShowPickUpHint", 1}};
};

// What one shop entry must add: coins on top of the balance, and the same number of free uses for
// each of the three hints.
struct Product {
    const char* entry;
    int coins;
    int hints;
    bool removesAds;
    // Compared with all the sent purchase events joined by spaces, so an extra event breaks the
    // match.
    const char* event;
};

class ShopProduct : public Shop, public testing::WithParamInterface<Product> {};

TEST_P(ShopProduct, GrantsWhatItShouldAtOnceAndForGood)
{
    const auto [entry, coins, hints, removesAds, event] = GetParam();
    // The two holiday bundles are on sale only before the holiday ends, so all products are tested
    // on that date.
    game.device().setNow(beforeTheHolidayEnds);
    playToTheHolidayOffer();
    game.tap("holidayPanel/close");
    game.tap("shop");
    game.events().clear();
    buy(entry);
    EXPECT_EQ(game.events().filter("c_purchase_").join(' '), event);
    EXPECT_EQ(game.screen(), Screens::ShopPanel);

    // The kill comes one step after the purchase and skips the save at a quit. The grant must
    // therefore be on disk already, and the single delivery shows that the store was told so as
    // well.
    game.kill();
    game.start();
    game.settle();
    EXPECT_EQ(deliveries(), 1);
    EXPECT_EQ(game.coins(), 200 + coins);
    // Two of the hints begin with 2 free uses and the random one with none. For WeeklyBundle, with
    // 5 hints, the saved counts are 7, 7 and 5.
    EXPECT_EQ(savedFreeUses("PickUp"), 2 + hints);
    EXPECT_EQ(savedFreeUses("Multi"), 2 + hints);
    EXPECT_EQ(savedFreeUses("Random"), hints);
    game.tap("shop");
    EXPECT_EQ(game.isShown("Noads"), !removesAds);
}

// Adverts go with Noads, the packs from Pack3 up and SuperBundle. The last argument names each
// test after its entry, so entries must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(All, ShopProduct,
                         testing::Values(Product{"Noads", 0, 0, true, "c_purchase_removeads_shop"},
                                         Product{"Pack1", 240, 0, false, "c_purchase_goldpack1"},
                                         Product{"Pack2", 800, 0, false, "c_purchase_goldpack2"},
                                         Product{"Pack3", 1400, 0, true, "c_purchase_goldpack3"},
                                         Product{"Pack4", 3200, 0, true, "c_purchase_goldpack4"},
                                         Product{"Pack5", 7200, 0, true, "c_purchase_goldpack5"},
                                         Product{"Pack6", 20000, 0, true, "c_purchase_goldpack6"},
                                         Product{"StarterBundle", 500, 2, false, "c_purchase_hosgeldin"},
                                         Product{"DailyBundle", 240, 1, false, "c_purchase_mini"},
                                         Product{"WeeklyBundle", 2000, 5, false, "c_purchase_buyuk"},
                                         Product{"SuperBundle", 16000, 20, true, "c_purchase_super"},
                                         Product{"SekerBundle", 1000, 1, false, ""},
                                         Product{"LokumBundle", 4000, 2, false, ""}),
                         [](const auto& test) { return test.param.entry; });

TEST_F(Shop, ShowsPricesAndContentsAndSellsTheStarterBundleOnce)
{
    game.startAt({.level = 12, .coins = 1240});
    game.tap("shop");
    game.screenshot("shop");
    EXPECT_EQ(game.text("shopPanel/counter"), "1.240");
    EXPECT_EQ(game.text("Pack6/CoinCount"), "20.000");
    EXPECT_EQ(game.text("Pack2/PriceBg"), "79,99 TL");
    EXPECT_EQ(game.text("Pack2/InfoText"), "%23 Fazla");
    EXPECT_EQ(game.text("SuperBundle/CoinCount"), "x16000");
    EXPECT_EQ(game.text("SuperBundle/MultiHintCount"), "x20");
    // The clock is not set to the holiday here, and the store is not an Apple one; that is why
    // these two are hidden.
    EXPECT_FALSE(game.isShown("SekerBundle"));
    EXPECT_FALSE(game.isShown("shopPanel/restore"));

    buy("StarterBundle");
    // Half a second is short enough to show the coins on their way; settling then lets them land,
    // and 1240 + 500 gives 1.740.
    game.advance(0.5s);
    game.screenshot("shop-bundle-flight");
    game.settle();
    EXPECT_EQ(game.text("shopPanel/counter"), "1.740");
    EXPECT_FALSE(game.find("flyingCoin"));
    game.scrollTo("SuperBundle/PriceBg");
    game.screenshot("shop-end");

    game.restart();
    // The date is kept as the day of the year, here 31 + 28 + 10 = 69.
    EXPECT_EQ(game.savedPreferences()["StarterBundleDate"], QDate(2026, 3, 10).dayOfYear());
    game.tap("shop");
    EXPECT_FALSE(game.isShown("StarterBundle"));
}

TEST_F(Shop, APurchasesCounterClimbsWithItsCoinsAndEndsOnTheBalance)
{
    // Each balance builds on the one before, so the order of the purchases matters: 724, then 964,
    // then 1204.
    const std::pair<const char*, int> purchases[] = {
        {"StarterBundle", 224 + 500}, {"DailyBundle", 724 + 240}, {"Pack1", 964 + 240}};
    game.startAt({.level = 12, .coins = 224});
    game.tap("shop");
    for (const auto& [entry, balance] : purchases) {
        SCOPED_TRACE(entry);
        QList<int> shown;
        game.afterEachStep = [&] {
            // The thousands dot has to go first, or "1.204" would not parse and would be read as
            // 0.
            const int count = QString(game.text("shopPanel/counter")).remove('.').toInt();
            if (shown.isEmpty() || shown.last() != count)
                shown.append(count);
        };
        buy(entry);
        game.advance(3s);
        // The hook holds a reference to the list of this pass and must be removed before that list
        // goes out of scope.
        game.afterEachStep = {};
        // Repeated values were dropped while recording, so a sorted list means that the counter
        // only climbed. More than three values rule out a single jump to the end.
        EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);
        EXPECT_GT(shown.size(), 3) << "counts up as the coins land";
        EXPECT_EQ(shown.last(), balance);
        EXPECT_EQ(game.text("shop"), game.text("shopPanel/counter"));
    }
}

TEST_F(Shop, OpensForAHintThatCannotBePaid)
{
    // One coin too few is enough to test the refusal: the tap must lead to the shop instead of a
    // letter.
    game.playAt({.level = 12, .coins = 39});
    game.tap("randomHint");
    EXPECT_EQ(game.screen(), Screens::ShopPanel);
    buy("DailyBundle");
    game.settle();
    // The bundle's hint is added but not spent on the tap that opened the shop.
    EXPECT_EQ(game.shownLetters(), 0);
    EXPECT_EQ(game.text("randomHint"), "x1");
}

TEST_F(Shop, NothingIsGrantedUnlessTheStoreHasTakenThePayment)
{
    struct Case {
        const char* store;
        const char* choice;
        const char* reason;
    };
    game.startAt({});
    game.tap("shop");
    for (const auto& [store, choice, reason] :
         {Case{"work", "cancel", "UserCancelled"}, Case{"refuse", "buy", "PaymentDeclined"},
          Case{"fail", "buy", "PurchasingUnavailable"}}) {
        // Set while the shop is open, so the products are already known and only the purchase
        // itself goes wrong.
        game.settings().set("sandbox.store", store);
        ask("Pack1");
        game.tap(QString("sandboxSheet/") + choice);
        game.settle();
        EXPECT_TRUE(game.log.contains(QString("coinpack1', PurchaseFailureReason: ") + reason)) << reason;
    }
    // A working store after the restart would hand over any purchase still waiting, so an
    // unchanged 200 shows that none was left behind.
    game.settings().set("sandbox.store", "work");
    game.restart();
    EXPECT_EQ(game.coins(), 200);
}

TEST_F(Shop, WithoutAStoreItHasNoPricesAndSellsNothing)
{
    for (const char* store : {"fail", "stall"}) {
        // Set before the start, unlike in the previous test, so the prices do not arrive at all.
        // The tap is still reported as an event although no sheet opens.
        game.settings().set("sandbox.store", store);
        game.startAt({});
        game.events().clear();
        game.tap("shop");
        EXPECT_EQ(game.text("Pack2/PriceBg"), "");
        EXPECT_EQ(game.text("Pack2/InfoText"), "");
        ask("Pack2");
        EXPECT_FALSE(game.isShown("sandboxSheet"));
        EXPECT_THAT(game.events(), Contains("c_purchase_goldpack2"));
        game.quit();
    }
}

TEST_F(Shop, APurchaseWhoseSaveFailsIsGrantedExactlyOnceInTheEnd)
{
    struct Case {
        const char* name;
        std::function<void()> ending;
        int deliveries;
    };
    // Two deliveries mean that the store was not told of the first in time and handed the purchase
    // over again. After the kill the second one pays, since nothing was saved; after the quit the
    // grant is on disk and the second must add nothing. In the last case the 11 seconds let a
    // later save succeed and be confirmed, so one is enough.
    const Case cases[] = {
        {"lost with the game", [&] { game.kill(); }, 2},
        {"saved at the quit, too late to confirm", [&] { game.quit(); }, 2},
        {"saved and confirmed in play", [&] { game.advance(11s), game.kill(); }, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        game.startAt({});
        game.log.clear();
        game.tap("shop");
        // Blocked only after the shop is open, so the purchase's own save is what fails, and
        // unblocked before the ending so that a later save can succeed.
        setWritable("preferences.json", false);
        buy("WeeklyBundle");
        game.advance(2s);
        setWritable("preferences.json", true);
        each.ending();

        game.start();
        game.settle();
        // One more launch would show a third delivery or a second grant. The totals are 200 + 2000
        // coins and 0 + 5 random hints.
        game.restart();
        EXPECT_EQ(deliveries(), each.deliveries);
        EXPECT_EQ(game.coins(), 2200);
        EXPECT_EQ(savedFreeUses("Random"), 5);
        game.quit();
    }
}

TEST_F(Shop, OnlyAnAppleStoreRestoresTheRemovalOfAdverts)
{
    game.startAt({});
    game.tap("shop");
    buy("Noads");
    game.quit();

    // Starts over without the purchase's effect, so adverts could be gone only through a restore.
    game.startAt({});
    game.tap("shop");
    // Called directly, because the shop shows no restore button on this platform.
    shop().RestorePurchase();
    game.settle();
    EXPECT_FALSE(progress().isAdsRemoved());
    game.quit();

    game.settings().set("sandbox.storePlatform", "IPhonePlayer");
    game.startAt({});
    game.tap("shop");
    game.scrollTo("shopPanel/leave");
    game.screenshot("shop-restore");
    game.tap("shopPanel/restore");
    game.settle();
    EXPECT_FALSE(game.isShown("shopPanel"));
    EXPECT_TRUE(progress().isAdsRemoved());
}

TEST_F(Shop, TheHolidayOfferCountsDownAndClosesForAPurchase)
{
    game.device().setNow(beforeTheHolidayEnds);
    playToTheHolidayOffer();
    EXPECT_EQ(game.screen(), Screens::BayramPanel);
    const QString before = game.text("RemainingTime");
    // From 20:30 on 29 August, two days, three hours and 29 minutes lead to 23:59 on 31 August;
    // the seconds still to run take the end to about midnight.
    EXPECT_TRUE(before.startsWith("KALAN SÜRE : 02 Gün 03 saat 29 dk")) << before.toStdString();
    game.advance(1s);
    // Comparing as text works because the numbers are padded to two digits and stand from the
    // largest unit to the smallest.
    EXPECT_LT(game.text("RemainingTime"), before);
    game.screenshot("holiday-offer");

    game.tap("LokumBundle2/PriceBg");
    game.screenshot("store-sheet");
    game.tap("sandboxSheet/buy");
    game.settle();
    EXPECT_EQ(game.screen(), Screens::Gameplayscreen);
    EXPECT_EQ(game.text("shop"), "4.200");
}

TEST_F(Shop, TheHolidayOfferWithdrawsAfterItsEnd)
{
    // Same path as the test above but without setting the clock, whose usual date lies after the
    // holiday.
    playToTheHolidayOffer();
    EXPECT_FALSE(game.isShown("holidayPanel"));
    EXPECT_EQ(game.screen(), Screens::Gameplayscreen);
}

TEST_F(Shop, TheNoAdsOfferComesAtItsLevelAndGoesWithThePurchase)
{
    // Clears the flag of this one offer, which then appears when level 12 is solved and the next
    // one opens.
    game.playAt({.level = 12, .preferences = {{"isFirstTimeNoAdsPanel", 0}}});
    game.solveLevel();
    game.tap("next");
    game.settle();
    EXPECT_EQ(game.screen(), Screens::DontLikeAdsPanel);
    game.screenshot("no-ads-offer");
    game.tap("noAdsPanel/PriceBg");
    game.tap("sandboxSheet/buy");
    game.settle();
    EXPECT_TRUE(progress().isAdsRemoved());
    EXPECT_FALSE(game.isShown("noAdsPanel"));
    EXPECT_EQ(game.screen(), Screens::Gameplayscreen);
}

TEST_F(Shop, RewardsArePaidAtOnceAndTheLabelsCountThemAsTheirFlightsLand)
{
    game.startAt({});
    shop().AnimateCoin(30);
    game.advance(0.6s);
    shop().AnimateCoin(25);
    // The first flight is now 1.5 seconds old and has landed, the second only 0.9 and has not. The
    // label therefore shows 200 + 30 while the balance already holds both rewards, 255.
    game.advance(0.9s);
    EXPECT_EQ(game.text("rewardCounter"), "230");
    EXPECT_EQ(game.coins(), 255);
    // Opening the shop in the middle of a flight must neither pay again nor leave a label behind
    // the balance.
    game.tap("shop");
    game.settle();
    EXPECT_EQ(game.coins(), 255);
    EXPECT_EQ(game.text("shop"), "255");
    EXPECT_EQ(game.text("shopPanel/counter"), "255");
    EXPECT_FALSE(game.item("rewardCounter").isVisible());
}

TEST_F(Shop, ARewardInFlightIsPaidOnceAtAPauseOrAQuit)
{
    game.startAt({});
    shop().AnimateCoin(30);
    // Pausing in flight must not pay the reward a second time. The same goes for the restart
    // below, so two rewards of 30 end at 260.
    game.pause();
    game.resume();
    game.settle();
    EXPECT_EQ(game.text("shop"), "230");

    shop().AnimateCoin(30);
    game.advance(1s);
    game.restart();
    EXPECT_EQ(game.coins(), 260);
}

TEST(ShopTexts, TheBonusIsWrittenAsTheCultureWritesPercentages)
{
    // The bonus compares coins for the money with the smallest pack: 800/240 × 1.99/4.99 = 1.329,
    // so 33% more. At 9.99 it is 0.664, so 34% less.
    const PackValue smallest{240, 1.99F};
    // The default locale is process-wide and applies to QLocale objects made after this call, so
    // it is set before each text is built.
    QLocale::setDefault(QLocale("en_US"));
    EXPECT_EQ(bonusText(2, {800, 4.99F}, smallest), "33% Fazla");
    QLocale::setDefault(QLocale("tr_TR"));
    EXPECT_EQ(bonusText(3, {800, 4.99F}, smallest), "%33 Fazla +");
    EXPECT_EQ(bonusText(3, {800, 9.99F}, smallest), "-%34 Fazla +");
}
} // namespace
