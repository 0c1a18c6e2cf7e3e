/*
 * Plays the game against a sandbox cloud in a temporary folder, where each account has one JSON
 * node, and checks how that record and the local progress are merged and when the player is told.
 * A test fills the node by store or by an earlier run, sets how the cloud behaves, then starts the
 * game and connects or relies on a remembered login. A stalled service answers once its setting is
 * back to "work" and the game has settled, which lets a test choose the moment of the answer.
 * Drivers that share the folder act as separate devices.
 */
#include "core/progress/game_data_controller.h"
#include "gameplay/level/level_manager.h"
#include "platform/files.h"
#include "support/panel_fixture.h"

using testing::Contains;
using testing::HasSubstr;

namespace {
class CloudSave : public PanelTest {
protected:
    CloudSave() { game.settings().set("sandbox.cloudFolder", cloud.path()); }

    QString nodeFile(const QString& account) const { return cloud.filePath("users/" + account + ".json"); }
    // Gives an empty array if the node cannot be read, so comparing with "" checks that nothing
    // was uploaded.
    QByteArray node(const QString& account = "ayse") const
    {
        return Files::read(nodeFile(account)).value_or("");
    }
    void store(const QByteArray& json) const { ASSERT_TRUE(Files::write(nodeFile("ayse"), json)); }
    // The tests use "work", "fail" and "stall". The setting outlasts a quit, so a loop has to set
    // it again in each round.
    void setReads(const QString& behaviour) { game.settings().set("sandbox.cloud.read", behaviour); }

    // Takes the driver as a parameter so that a second installation can connect too. It has to be
    // on the welcome screen. The short advances let each panel open before the next tap, and the
    // last second leaves time for sign-in, read and upload.
    static void connect(GameDriver& installation, const QString& account = "ayse")
    {
        installation.tap("welcome/connect");
        installation.advance(0.1s);
        installation.tap("cloudPanel/connect");
        installation.advance(0.1s);
        installation.tap("sandboxSheet/" + account);
        installation.advance(1s);
    }

    // Needs the settings panel open. The label is checked between the two presses, while the
    // account sheet still waits for a choice. Passing "cancel" as the account backs out of the
    // sheet.
    void logInFromSettings(const QString& account)
    {
        press("settingsPanel/login");
        EXPECT_EQ(game.text("settingsPanel/login"), "Giriş Yapılıyor...");
        press("sandboxSheet/" + account);
    }

    void play()
    {
        game.tap("welcome/play");
        game.advance(1s);
    }

    /// Ayşe connected in an earlier run, and has since gone further on another device.
    void rememberAyseAhead()
    {
        // Connecting uploads level 12, so the record that is ahead is stored only after the quit;
        // otherwise the upload could replace it. The login outlasts later startAt calls, which is
        // why callers do not connect again.
        game.startAt({.level = 12});
        connect(game);
        game.quit();
        store(ahead);
    }

    /// Takes the news from the cloud as a player would, and expects the level map.
    void goToTheLevelMap(const QString& screenshot = {})
    {
        ASSERT_TRUE(game.isShown("cloudPanel/goToLevel"));
        game.tap("cloudPanel/goToLevel");
        game.advance(1s);
        if (!screenshot.isEmpty())
            game.screenshot(screenshot);
        EXPECT_EQ(game.screen(), Screens::MainLevelScreen);
        EXPECT_TRUE(game.isShown("levelMap"));
        // Callers arrive with different things open, such as the finish panel or the privacy panel
        // over the settings, and the way to the map has to close them all.
        for (const QString gone : {"cloudPanel", "welcome", "board", "finishPanel", "settingsPanel",
                                   "doNotSellPanel", "dailyIntroduction"})
            EXPECT_FALSE(game.isShown(gone)) << gone.toStdString();
    }

    // False for a card that the list does not hold, and also for one that is partly cut off. Both
    // rectangles are mapped to the scene because each item measures in its own coordinates.
    bool isWhollyInView(const QString& section)
    {
        // The list holds the cards in view only.
        const QQuickItem* card = game.find("levelMap/" + section);
        const auto onScreen = [](const QQuickItem& item) { return item.mapRectToScene(item.boundingRect()); };
        return card && onScreen(game.item("cityList")).contains(onScreen(*card));
    }

    // progress() takes no driver, so with two installations these helpers tell of the one that is
    // running. Read them before the other is started.
    static int highest() { return progress().highestPuzzleIndex(); }
    static int score() { return progress().score(); }

    QTemporaryDir cloud;
    const QByteArray ahead = R"({"level":40,"score":1430})";
    /// What a level of the fixtures adds to the score.
    const int levelScore = FixtureLevels::plain().score();
};

TEST_F(CloudSave, TheInstallationBehindTakesOverLevelAndScoreButKeepsItsCoins)
{
    game.startAt({.level = 40, .coins = 900, .score = 1430});
    game.screenshot("welcome-connect");
    game.tap("welcome/connect");
    game.advance(0.1s);
    game.screenshot("cloud-connect");
    game.pressBack();
    game.advance(0.5s);
    EXPECT_FALSE(game.isShown("cloudPanel"));
    EXPECT_EQ(game.screen(), Screens::WelcomeScreen);

    // The cloud is empty here, so connecting uploads the local record with its 900 coins and
    // reports it as saved.
    connect(game);
    EXPECT_EQ(node(), R"({"level":40,"score":1430,"coin":900})");
    EXPECT_TRUE(game.isShown("cloudPanel/ok"));
    EXPECT_FALSE(game.isShown("welcome/connect"));
    EXPECT_THAT(game.events(), Contains("ce_facebook_cloud_click"));
    EXPECT_FALSE(game.log.contains("test-token"));
    game.screenshot("cloud-saved");
    game.quit();

    GameDriver other;
    other.windowSize = {540, 1200};
    other.settings().set("sandbox.cloudFolder", cloud.path());
    other.startAt({.level = 12, .coins = 250, .score = 430});
    connect(other);
    // Level 12 meets level 40: the highest level and the score come from the cloud, while the
    // current puzzle stays 12 and the coins stay 250 despite the 900 in the node.
    EXPECT_EQ(highest(), 40);
    EXPECT_EQ(progress().currentPuzzleIndex().Value(), 12);
    EXPECT_EQ(other.text("welcome/score"), "1.430");
    EXPECT_EQ(other.coins(), 250);
    EXPECT_TRUE(other.text("cloudPanel/info").contains(other.levels[40].puzzleName));
    other.screenshot("cloud-taken");

    // A kill in place of a quit checks that the merged progress was already saved when the panel
    // appeared.
    other.kill();
    other.start();
    other.settle();
    EXPECT_EQ(highest(), 40);
    EXPECT_EQ(score(), 1430);
    EXPECT_FALSE(other.isShown("cloudPanel"));
    // The upload after the merge carries this installation's own coins, so 900 gives way to 250.
    EXPECT_EQ(node(), R"({"level":40,"score":1430,"coin":250})");
}

TEST_F(CloudSave, EachKindOfStoredRecordIsMergedAtStart)
{
    // What the game uploads for the start below. The 200 coins are the default of a saved game
    // that names none.
    const QByteArray local = R"({"level":12,"score":430,"coin":200})";
    const int all = int(game.levels.size());
    // The level decides and the score follows it: 5 or 12 against a local 12 loses even with a
    // score of 9000, and so does a record without a level. A level that is text or 40.5, or JSON
    // that breaks off, changes neither side. With level 40 and a score in words, the level is
    // taken and the local 430 stays. Level 5000 is cut to the number of levels. isReplaced tells
    // whether the local record then overwrites the node.
    const struct {
        QByteArray stored;
        int highest;
        int score;
        bool isReplaced;
    } cases[] = {
        {R"({"level":5,"score":9000})", 12, 430, true},
        {R"({"level":12,"score":9000})", 12, 430, true},
        {R"({"score":9000})", 12, 430, true},
        {R"({"level":"many","score":9000})", 12, 430, false},
        {R"({"level":40.5})", 12, 430, false},
        {R"({"level":40)", 12, 430, false},
        {R"({"level":40,"score":"high"})", 40, 430, false},
        {R"({"level":5000,"score":9000})", all, 9000, false},
    };
    // Connects once; every round below relies on the remembered login and merges during startAt.
    game.startAt({.level = 12});
    connect(game);
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.stored.toStdString());
        game.quit();
        store(expected.stored);
        game.startAt({.level = 12, .score = 430});
        EXPECT_EQ(highest(), expected.highest);
        EXPECT_EQ(score(), expected.score);
        EXPECT_EQ(node(), expected.isReplaced ? local : expected.stored);
    }

    // A level beyond the catalogue names the last puzzle, is told once, and stays in the cloud.
    EXPECT_TRUE(game.text("cloudPanel/info").contains(game.levels.last().puzzleName));
    game.restart();
    EXPECT_FALSE(game.isShown("cloudPanel"));
    EXPECT_EQ(node(), R"({"level":5000,"score":9000})");
}

TEST_F(CloudSave, AFailedReadLosesNothingAndIsTriedAgainAtTheNextUpload)
{
    const QByteArray stored = R"({"level":40,"score":1430,"coin":900})";
    store(stored);
    setReads("fail");
    game.startAt({.level = 11, .score = 100});
    connect(game);
    play();
    game.solveLevel();
    EXPECT_TRUE(game.log.contains("ayse is faulted"));
    // No read has succeeded yet, so the solved level stays local. An upload here would put level
    // 12 over the stored 40.
    EXPECT_EQ(node(), stored);
    EXPECT_EQ(highest(), 12);
    EXPECT_EQ(score(), 100 + levelScore);

    setReads("work");
    game.tap("finishPanel/next");
    game.advance(1s);
    // The upload after this level repeats the read first. It finds 40 against a local 13, so the
    // cloud wins and the node keeps even its 900 coins.
    game.solveLevel();
    EXPECT_EQ(node(), stored);
    EXPECT_EQ(highest(), 40);
    EXPECT_EQ(score(), 1430);
}

TEST_F(CloudSave, AFailedReadOnEitherOfTwoInstallationsLosesNothing)
{
    // Unlike the member of the same name, this includes the coins, because here the game writes
    // the node itself.
    const QByteArray ahead = R"({"level":40,"score":1430,"coin":200})";
    game.startAt({.level = 40, .score = 1430});
    connect(game);
    game.quit();
    ASSERT_EQ(node(), ahead);

    GameDriver behind;
    behind.settings().set("sandbox.cloudFolder", cloud.path());
    // Each driver has settings of its own, so this fails the reads of one installation only.
    behind.settings().set("sandbox.cloud.read", "fail");
    behind.startAt({.level = 11, .score = 100});
    connect(behind);
    behind.tap("welcome/play");
    behind.advance(1s);
    behind.solveLevel();
    EXPECT_EQ(highest(), 12);
    EXPECT_EQ(score(), 100 + levelScore);
    behind.quit();
    EXPECT_EQ(node(), ahead);

    // The one ahead cannot read either, keeps what it solves, and uploads once it can read.
    setReads("fail");
    game.start();
    game.settle();
    play();
    game.solveLevel();
    EXPECT_EQ(highest(), 41);
    EXPECT_EQ(node(), ahead);
    setReads("work");
    game.tap("finishPanel/next");
    game.advance(1s);
    game.solveLevel();
    // Levels 40 and 41 are both solved before the upload, so a single write must carry level 42
    // and two level scores.
    const int reached = 1430 + 2 * levelScore;
    EXPECT_EQ(node(), QString(R"({"level":42,"score":%1,"coin":200})").arg(reached).toUtf8());
    game.quit();

    behind.settings().set("sandbox.cloud.read", "work");
    // A plain start continues from this installation's saved progress of level 12, where startAt
    // would lay out a new one.
    behind.start();
    behind.settle();
    EXPECT_EQ(highest(), 42);
    EXPECT_EQ(score(), reached);
    EXPECT_EQ(progress().currentPuzzleIndex().Value(), 12);
}

TEST_F(CloudSave, AFailedWriteIsNotReportedAsSavedAndTheNextLevelMakesUpForIt)
{
    game.settings().set("sandbox.cloud.write", "refuse");
    game.startAt({.level = 11});
    connect(game);
    EXPECT_FALSE(game.isShown("cloudPanel"));
    // The refused write left no node at all, so the next upload has to create it.
    EXPECT_EQ(node(), "");

    game.settings().set("sandbox.cloud.write", "work");
    play();
    game.solveLevel();
    EXPECT_THAT(node().toStdString(), HasSubstr(R"("level":12,"score":)" + std::to_string(levelScore)));
    // One count for two attempts: the refused write must not be logged as complete.
    EXPECT_EQ(game.log.lines().count("Transaction complete."), 1);
}

TEST_F(CloudSave, AMergeInMidLevelLeavesTheLevelAndItsRecordAlone)
{
    store(R"({"level":40,"score":1430})");
    setReads("stall");
    game.startAt({.level = 11});
    connect(game);
    // The read still hangs while the level is played, so the answer arrives after the first word.
    play();
    game.swipe("KALE");
    setReads("work");
    game.settle();
    EXPECT_TRUE(game.isShown("cloudPanel/goToLevel"));
    EXPECT_EQ(highest(), 40);

    game.restart();
    play();
    game.advance(2s);
    EXPECT_EQ(levelManager().level->puzzleName, game.levels[11].puzzleName);
    // The four letters of KALE survive both the merge and the restart, which shows that the record
    // of the open level was kept.
    EXPECT_EQ(game.shownLetters(), 4);
    game.solveLevel();
    // Solving level 11 moves the current puzzle on to 12 but adds no score, since the highest
    // level is already 40.
    EXPECT_EQ(progress().currentPuzzleIndex().Value(), 12);
    EXPECT_EQ(highest(), 40);
    EXPECT_EQ(score(), 1430);
}

TEST_F(CloudSave, AMergeAtAnyMomentOfALevelsEndGivesTheSameProgress)
{
    game.startAt({.level = 11});
    connect(game);
    // Runs 14 rounds, with delays from 0 to 5.85 seconds, so that the answer falls at different
    // points of the finish sequence. The solved level alone would give level 12 and 100 plus its
    // score; whichever comes first, 40 and 1430 must result.
    for (Seconds delay = 0s; delay < 6s; delay += 0.45s) {
        SCOPED_TRACE(delay.count());
        game.quit();
        store(R"({"level":40,"score":1430})");
        setReads("stall");
        game.playAt({.level = 11, .score = 100});
        for (const QString word : {"KALE", "ELMA", "KALEM"})
            game.swipe(word);
        ASSERT_TRUE(game.advanceUntil([this] { return game.screen() == Screens::LevelFinishPanel; }));
        game.advance(delay);
        setReads("work");
        game.settle();

        EXPECT_EQ(highest(), 40);
        EXPECT_EQ(score(), 1430);
        EXPECT_EQ(progress().currentPuzzleIndex().Value(), 12);
        EXPECT_THAT(node().toStdString(), HasSubstr(R"("level":40,"score":1430)"));
        // The news waits until the player has left the level's end.
        EXPECT_FALSE(game.isShown("cloudPanel"));
        game.tap("finishPanel/next");
        game.advance(0.1s);
        EXPECT_TRUE(game.isShown("cloudPanel/goToLevel"));
    }
}

TEST_F(CloudSave, ALoginFromTheSettingsLeadsOnToTheMapWhateverTheyCover)
{
    store(R"({"level":40,"score":1430})");
    // The settings are opened over the welcome screen in the first round and over a level in the
    // second. Each round ends with a logout, so the next can log in afresh.
    for (const bool isInLevel : {false, true}) {
        game.startAt({.level = 11});
        if (isInLevel)
            play();
        press("settings");
        logInFromSettings("cancel");
        EXPECT_EQ(game.text("settingsPanel/login"), "Giriş Yap");
        logInFromSettings("ayse");
        EXPECT_EQ(game.text("settingsPanel/login"), "Çıkış Yap");

        press("cloudPanel/goToLevel");
        EXPECT_EQ(game.screen(), Screens::MainLevelScreen);
        EXPECT_TRUE(game.isShown("levelMap"));
        for (const QString gone : {"cloudPanel", "settingsPanel", "welcome", "board"})
            EXPECT_FALSE(game.isShown(gone)) << gone.toStdString();

        press("settings");
        EXPECT_EQ(game.item("settingsPanel/login").property("icon"), "logout");
        game.screenshot("settings-logged-in");
        press("settingsPanel/login");
        EXPECT_EQ(game.text("settingsPanel/login"), "Giriş Yap");
        EXPECT_EQ(game.item("settingsPanel/login").property("icon"), "cloud");
        EXPECT_THAT(game.events(), Contains("c_settings_facebook_logout"));
        game.quit();
    }
}

TEST_F(CloudSave, AnAnswerThatComesAfterTheLogoutIsDropped)
{
    const QByteArray stored = R"({"level":40,"score":1430})";
    store(stored);
    // Either the read or the sign-in hangs while the user logs out, and its late answer must not
    // bring level 40. The service is set back to "work" before the next round, so only one is slow
    // at a time.
    for (const QString slowService : {"sandbox.cloud.read", "sandbox.cloud.signIn"}) {
        SCOPED_TRACE(slowService.toStdString());
        game.settings().set(slowService, "stall");
        game.startAt({.level = 11});
        press("settings");
        logInFromSettings("ayse");
        press("settingsPanel/login");
        game.settings().set(slowService, "work");
        game.settle();
        EXPECT_EQ(highest(), 11);

        // The restart shows that the late answer was not saved and that the logout still holds, as
        // a remembered login would now merge the 40.
        game.restart();
        EXPECT_EQ(highest(), 11);
        EXPECT_EQ(node(), stored);
        game.quit();
    }
}

TEST_F(CloudSave, OneUsersReadDoesNotAllowUploadsForTheNext)
{
    const QByteArray stored = R"({"level":40,"score":1430})";
    store(stored);
    game.startAt({.level = 11});
    press("settings");
    // Mehmet's read succeeds and allows uploads for his node. That permission must end with his
    // logout, because the read for ayse below fails.
    logInFromSettings("mehmet");
    EXPECT_THAT(node("mehmet").toStdString(), HasSubstr(R"("level":11)"));
    // Only the connect button asks for the report of a first upload.
    EXPECT_FALSE(game.isShown("cloudPanel"));

    press("settingsPanel/login");
    setReads("fail");
    logInFromSettings("ayse");
    press("settingsPanel/close");
    play();
    // Solving the level calls for an upload. Under the permission of the earlier user it would put
    // level 12 over the stored 40.
    game.solveLevel();
    EXPECT_EQ(node(), stored);
}

TEST_F(CloudSave, AUserIdCannotNameAnotherNode)
{
    store(R"({"level":40})");
    // Put into the path of a node, the first two ids resolve to users/ayse.json and the third
    // leads out of the cloud folder. Level 40 in ayse's node would show up as the highest level if
    // an id were followed.
    for (const QByteArray id : {"../users/ayse", "x/../ayse", "../../escape"}) {
        // Writes the remembered login directly, so that the next start signs in with this id
        // without the account sheet.
        ASSERT_TRUE(Files::write(game.dataFolder().filePath("sandbox/authentication.json"),
                                 R"({"account":")" + id + R"("})"));
        game.log.clear();
        game.startAt({.level = 12});
        EXPECT_TRUE(game.log.contains("cannot name a node"));
        EXPECT_EQ(highest(), 12);
        game.quit();
    }
}

TEST_F(CloudSave, AFailedSignInCanBeTriedAgainWithoutASecondLogin)
{
    game.settings().set("sandbox.cloud.signIn", "fail");
    game.startAt({.level = 12});
    connect(game);
    EXPECT_TRUE(game.log.contains("SignInWithCredentialAsync encountered an error: "));
    EXPECT_FALSE(game.log.contains("test-token"));

    game.settings().set("sandbox.cloud.signIn", "work");
    // The steps of connect without the account sheet: the login itself succeeded and is
    // remembered, so only the sign-in to the cloud is repeated.
    game.tap("welcome/connect");
    game.advance(0.1s);
    game.tap("cloudPanel/connect");
    game.advance(1s);
    EXPECT_THAT(node().toStdString(), HasSubstr(R"("level":12)"));
}

TEST_F(CloudSave, NewsThatComesDuringTheFirstLevelWaitsForItsEndAndThenLeadsToTheMap)
{
    rememberAyseAhead();
    for (const bool comesDuringTheTutorial : {true, false}) {
        SCOPED_TRACE(comesDuringTheTutorial ? "during the tutorial" : "at the level's end");
        setReads(comesDuringTheTutorial ? "work" : "stall");
        game.startAt({.level = 0});
        ASSERT_TRUE(game.isShown("tutorial"));
        // In the first round the merge is done before the tutorial is played, and only the news
        // has to wait. In the second the read hangs until the finish panel is up.
        EXPECT_EQ(highest(), comesDuringTheTutorial ? 40 : 0);
        game.swipe("MAÇ");
        game.advance(1.5s);
        game.swipe("ÇAM");
        ASSERT_TRUE(game.advanceUntil([this] { return game.isShown("finishPanel/next"); }));
        setReads("work");
        game.settle();
        EXPECT_EQ(highest(), 40);
        EXPECT_TRUE(game.isShown("finishPanel"));
        EXPECT_FALSE(game.isShown("cloudPanel"));

        game.tap("finishPanel/next");
        game.advance(1s);
        if (comesDuringTheTutorial)
            game.screenshot("cloud-news-after-first-level");
        goToTheLevelMap(comesDuringTheTutorial ? "cloud-news-to-level-map" : "");
        game.quit();
    }
}

TEST_F(CloudSave, NewsWaitsForTheDailyIntroductionAndForAnyPanelAndThenLeadsToTheMap)
{
    // Without beBusy the cloud answers at the start; with it the read hangs until the player is
    // busy. Without beFree the news has to be there at once.
    const struct {
        const char* situation;
        SavedGame saved;
        /// What the player is doing when the cloud answers, if anything.
        std::function<void()> beBusy;
        /// Until then the news waits.
        std::function<void()> beFree;
        bool livesInCalifornia = false;
    } cases[] = {
        {"nothing", {.level = 12}, {}, {}},
        {"the daily introduction",
         {.level = 15, .preferences = {{"isTimeToOpenDailyInformPanel", 0}}},
         {},
         [this] {
             EXPECT_TRUE(game.isShown("dailyIntroduction"));
             press("dailyPuzzle");
             game.advance(1s);
         }},
        {"the privacy panel over the settings",
         {.level = 12},
         [this] {
             press("settings");
             press("settingsPanel/privacySettings");
             ASSERT_TRUE(game.isShown("doNotSellPanel"));
         },
         [this] { press("doNotSellPanel/accept"); },
         true},
        {"the notice that a level brings as it is laid out",
         {.level = 12, .preferences = {{"isFirstTimeBonusWord", 0}}},
         [this] { game.tap("welcome/play"); },
         [this] { press("bonusWordInform/ok"); }},
    };
    // The bonus word notice needs a level with such a word, so level 12 is exchanged before any
    // start.
    game.levels[12] = FixtureLevels::placedAt(12, FixtureLevels::withBonusWord());
    rememberAyseAhead();
    for (const auto& [situation, saved, beBusy, beFree, livesInCalifornia] : cases) {
        SCOPED_TRACE(situation);
        game.settings().set("sandbox.location.country", livesInCalifornia ? "US" : "TR");
        game.settings().set("sandbox.location.region", livesInCalifornia ? "California" : "Istanbul");
        // The answer comes as the welcome screen opens, unless the player is to be busy first.
        setReads(beBusy ? "stall" : "work");
        game.startAt(saved);
        if (beBusy) {
            beBusy();
            setReads("work");
            game.settle();
        }
        // Only the news waits; the progress is merged at once, whatever is open.
        EXPECT_EQ(highest(), 40);
        if (beFree) {
            EXPECT_FALSE(game.isShown("cloudPanel"));
            beFree();
        }
        goToTheLevelMap();
        game.quit();
    }
}

TEST_F(CloudSave, NewsDoesNotWaitForADailyIntroductionThatCannotComeWithoutTheDate)
{
    rememberAyseAhead();
    game.settings().set("sandbox.web.date", "fail");
    game.startAt({.level = 15, .preferences = {{"isTimeToOpenDailyInformPanel", 0}}});
    // The introduction is due but the date request fails, so news that waited for it would never
    // come. The limit of 10 seconds turns such a wait into a failure.
    ASSERT_TRUE(game.advanceUntil([this] { return game.isShown("cloudPanel/goToLevel"); }, 10s));
    EXPECT_EQ(game.screen(), Screens::WelcomeScreen);
    EXPECT_TRUE(game.isShown("welcome/play"));
    EXPECT_FALSE(game.isShown("dailyPuzzle"));
    EXPECT_FALSE(game.isShown("dailyIntroduction"));
    game.screenshot("cloud-news-without-date");
    goToTheLevelMap("cloud-news-without-date-to-map");
}

TEST_F(CloudSave, NewsThatComesWithADailyPuzzleLeadsToThePlayersCityNotToTheOneThePuzzleBorrowed)
{
    game.usesShippedContent = true;
    rememberAyseAhead();
    // Replaces the level 40 that the helper stored.
    store(R"({"level":62,"score":1430})");
    for (const bool isLeft : {false, true}) {
        SCOPED_TRACE(isLeft ? "after the puzzle was left" : "while it is played");
        setReads("stall");
        game.startAt({.level = 12});
        game.tap("welcome/dailyPuzzle");
        game.advance(1s);
        ASSERT_TRUE(game.isShown("stampBar"));
        const QString borrowed = levelManager().level->puzzleUpperLevel;
        // If the daily puzzle came from the same place as level 62, the checks at the end could
        // not tell the two apart.
        ASSERT_NE(progress().puzzleList[62].puzzleUpperLevel, borrowed);
        if (isLeft) {
            game.tap("back");
            game.advance(1s);
            ASSERT_EQ(game.screen(), Screens::WelcomeScreen);
        }
        setReads("work");
        game.settle();
        ASSERT_EQ(highest(), 62);
        const QString name = isLeft ? "cloud-news-after-daily" : "cloud-news-during-daily";
        game.screenshot(name);
        goToTheLevelMap(name + "-to-map");

        const QList<Puzzle>& levels = progress().puzzleList;
        EXPECT_TRUE(isWhollyInView(levels[62].puzzleLevel));
        // The first puzzle that shares the borrowed upper level gives the card to look for. The
        // map must have scrolled to the city of level 62 and not to that one.
        EXPECT_FALSE(
            isWhollyInView(std::ranges::find(levels, borrowed, &Puzzle::puzzleUpperLevel)->puzzleLevel));
        game.quit();
    }
}

TEST_F(CloudSave, WhatTheWelcomeScreenBringsWaitsForTheNewsThatCameFirst)
{
    const struct {
        const char* panel;
        SavedGame saved;
        bool offersDailyGift;
    } cases[] = {
        {"dailyIntroduction", {.level = 15, .preferences = {{"isTimeToOpenDailyInformPanel", 0}}}, false},
        {"dailyGiftPanel", {.level = 12, .preferences = {{"DR_LastDOY", 60}, {"DR_LastRewardDay", 4}}}, true},
    };
    rememberAyseAhead();
    for (const auto& [panel, saved, offersDailyGift] : cases) {
        SCOPED_TRACE(panel);
        game.offersDailyGift = offersDailyGift;
        // Both wait for the day, which is not known offline.
        game.device().isOnline = false;
        game.startAt(saved);
        // The cloud still answers with the device offline, so its news is open before the day is
        // known and the other panel can come.
        ASSERT_TRUE(game.isShown("cloudPanel"));
        game.device().isOnline = true;
        game.settle();
        // Going online makes the panel due, yet it must stay away both under the news and on the
        // map. It appears only once the player is back on the welcome screen.
        EXPECT_FALSE(game.isShown(panel));
        goToTheLevelMap();
        EXPECT_FALSE(game.isShown(panel));

        game.pressBack();
        game.settle();
        EXPECT_TRUE(game.isShown(panel));
        game.quit();
    }
}
} // namespace
