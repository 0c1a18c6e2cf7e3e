// Every mutated file goes through the code that reads it, and the first few that are accepted are then
// played on. A share's number is its seed, so running a failed test again repeats the failure.

#include "core/progress/game_data_controller.h"
#include "core/progress/level_files.h"
#include "core/progress/tdk_sozluk.h"
#include "core/services/zelto_timer.h"
#include "core/storage/masked_preferences.h"
#include "core/storage/player_prefs_extensions.h"
#include "gameplay/level/level_manager.h"
#include "online/account/firebase_database_controller.h"
#include "online/downloads/promotion_lists.h"
#include "platform/desktop/preference_file.h"
#include "platform/files.h"
#include "platform/startup_error.h"
#include "progression/daily/month_record.h"
#include "proof/monkey.h"
#include "proof/mutator.h"
#include "proof/proof_length.h"
#include "support/daily_puzzle_player.h"
#include "support/test_site.h"
#include "support/tools_driver.h"
#include "tools/importer/json_level_list.h"
#include "tools/validator/puzzle_checks.h"
#include "tools/words/letters.h"

#include <QJsonDocument>

namespace {
using namespace Zelto::ZeltoLibs::Utils;

/// How many files of a kind all shares together read, and play on, in the long form.
struct Amount {
    int read;
    int played;
};
constexpr Amount preferenceFiles{20'000, 96};
constexpr Amount levelFiles{25'000, 64};
constexpr Amount dictionaries{15'000, 24};
constexpr Amount cloudRecords{5'000, 24};
constexpr Amount promotionLists{20'000, 24};
constexpr Amount importFiles{15'000, 64};
// Keeps the total at 100,000 files: raising one amount means lowering another.
static_assert(preferenceFiles.read + levelFiles.read + dictionaries.read + cloudRecords.read +
                  promotionLists.read + importFiles.read ==
              100'000);

constexpr std::array progressKeys = {"HighestPuzzleIndex", "CurrentPuzzleIndex", "Score", "Credit"};
constexpr std::array maskedKeys = {"TotalGainedStar", "DailyPuzzleOwedCoins", "LastSolvedDailyPuzzle",
                                   "LastSolvedDailyPuzzleMonth"};

// Bytes that are not plain text are printed as codes, such as %FF, so a report shows exactly what
// was read. The cut at 4000 bytes keeps huge texts from flooding it.
std::string excerpt(const QByteArray& file)
{
    return file.left(4000).toPercentEncoding(" \n\"{}[]:,+/=").toStdString();
}

/// Without waiting for the disk, as `Files::write` does.
void overwrite(const QString& path, const QByteArray& bytes)
{
    // `WriteOnly` empties an existing file first, so a shorter file keeps no tail of the one
    // before. The file is closed on return, and readers then see all its bytes.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The findings of the checks are not looked at. What matters is that each check gets through a
// malformed puzzle without failing itself.
void validate(const Puzzle& puzzle)
{
    using namespace PuzzleChecks;
    for (const auto check : {duplicatePuzzles, duplicateWords, invalidCharacters, givenLetters,
                             overlapLetters, independentLetters, bonusWords, independentParts, metaData})
        check({{"1", puzzle}});
}

// Shared ground for the tests below. `readAll` puts many mutated files through a reader and
// returns a small sample of the accepted ones, and the other helpers then play the game on that
// sample. The playing helpers mostly tap what they find, because a mutated file may change which
// screens and controls appear.
class MutatedFiles : public GameTest, public testing::WithParamInterface<int> {
protected:
    MutatedFiles()
    {
        game.windowSize = {270, 480};
        game.dailyLevels.fill(DailyPuzzlePlayer::puzzle());
    }

    /// Gives this share's files to `isAccepted`, and answers those to play on.
    QByteArrayList readAll(Amount amount, const std::function<QByteArray()>& mutate,
                           const std::function<bool(const QByteArray&)>& isAccepted)
    {
        // Preference files come to 20,000 in the long form and 500 in the short one, for all
        // shares together. With 8 shares, a short run would read 62 files each.
        const int count = shortOrLong(amount.read / 40, amount.read) / proofShares;
        const int toPlay = shortOrLong(1, amount.played / proofShares);
        QByteArrayList sample;
        int accepted = 0;
        for (int index = 0; index < count && !HasFailure(); ++index) {
            const QByteArray file = mutate();
            SCOPED_TRACE(excerpt(file));
            // Cleared after the file is made and before it is read, so that `isAccepted` finds
            // only messages about this file.
            game.log.clear();
            // Counts every accepted file but keeps only the first `toPlay` of them. The count must
            // go on past the sample, because the check below needs the total.
            if (isAccepted(file) && accepted++ < toPlay)
                sample.append(file);
        }
        // At least enough files to play must be accepted, and at least one must be refused.
        // Otherwise one of the two outcomes was hardly tested.
        EXPECT_THAT(accepted, testing::AllOf(testing::Ge(toPlay), testing::Lt(count)))
            << "The mutations are too wild or too tame to prove anything";
        return sample;
    }

    /// Taps the control if it is there, and draws what comes of it.
    bool tryTap(const QString& path, Seconds wait = 0.7s)
    {
        if (!game.isShown(path))
            return false;
        game.tap(path);
        game.advance(wait);
        game.paint();
        return true;
    }

    void visitTheMenus()
    {
        for (const char* way :
             {"welcome/map", "welcome/passport", "welcome/dailyTasks", "welcome/dailyPuzzle"}) {
            // The back key is pressed only after a tap that found its control, to return to the
            // welcome screen for the next way.
            if (tryTap(way)) {
                game.pressBack();
                game.advance(0.7s);
            }
        }
    }

    /// Finds what the wheel can spell, after a hint.
    void playTheLevel()
    {
        game.paint();
        tryTap("randomHint", 1.5s);
        // A copy, because the swipes below can end the level while the loop still goes through its
        // words.
        const Puzzle level = levelManager().level.value();
        QSet<QString> swiped;
        for (const PuzzleWord& word : level.PuzzleWords) {
            // Asked again before each word, since an earlier swipe may have finished the level.
            // Words listed twice are swiped once, and words that the wheel cannot spell are
            // skipped, as a mutated level may hold both.
            if (levelManager().isPlayable() && !swiped.contains(word.word) &&
                isStringContainsOtherString(level.LettersInPuzzle, word.word))
                game.swipe(*swiped.insert(word.word));
        }
        game.advance(6s);
        game.paint();
    }

    void expectAWayToALevel()
    {
        // Only the monkey's search is used here, none of its random actions. It is seeded with the
        // share's number, like the mutator.
        Monkey monkey(game, GetParam());
        ASSERT_TRUE(monkey.findWayBackToALevel()) << monkey.history();
    }

    void signIn()
    {
        // Each tap opens the panel that holds the next control, so the order matters and a missing
        // control ends the attempt.
        for (const char* control : {"welcome/connect", "cloudPanel/connect", "sandboxSheet/ayse"})
            ASSERT_TRUE(tryTap(control)) << control;
    }

    Mutator mutator{quint32(GetParam())};
};

// Adds what saved preferences need: a save with much in it, ways to spoil it on the outside and on
// the inside, and a reader that goes through its entries without starting the game.
class MutatedSaves : public MutatedFiles {
protected:
    /// With a city stamped, a daily puzzle solved, the next one begun, and a level half solved.
    QByteArray wellPlayedSave()
    {
        game.offersDailyGift = true;
        game.startAt(
            {.level = 60, .coins = 900, .score = 2400, .preferences = {{"Stamped-ISTANBUL", "1.3.2026"}}});
        openTheDailyPuzzle();
        DailyPuzzlePlayer::solveFor(game, 1);
        game.advance(9s);

        // A day later, the first puzzle counts as past and a new one can be left half done.
        game.device().setNow(game.device().now().addDays(1));
        game.restart();
        takeTheGift();
        openTheDailyPuzzle();
        DailyPuzzlePlayer::catchStamps(game, 1);
        game.restart();
        tryTap("welcome/play", 1.5s);
        game.swipe("KEL");
        game.swipe("KALE");
        tryTap("randomHint", 2s);
        game.quit();

        // Makes sure that the play above really filled these entries. With empty ones, the
        // mutations would have little to spoil.
        for (const char* key : {"DailyPuzzlePlayedDays", "DailyPuzzleWordIndexes", "HintWordIndexes"})
            EXPECT_NE(game.savedPreferences()[key].toString(), "") << key;
        return Files::read(path).value();
    }

    void takeTheGift()
    {
        if (tryTap("dailyGiftPanel/box1", 3s))
            tryTap("dailyGiftPanel/collect");
    }

    bool openTheDailyPuzzle()
    {
        if (tryTap("welcome/dailyPuzzle", 1.5s))
            tryTap("dailyResult/play", 1.5s);
        return levelManager().isPlayable();
    }

    // One time in three the whole file is spoilt as text or JSON, which may leave it unreadable.
    // Otherwise the file stays well formed and only its entries go wrong, which gets past the
    // parser to the code behind it.
    QByteArray mutated(const QByteArray& save)
    {
        if (mutator.oneIn(3))
            return mutator.json(save);

        // Many entries at once, since a start is dear, and each still a text or a number.
        QJsonObject store = QJsonDocument::fromJson(save).object();
        // `keys` returns a list of its own, so entries can be replaced and removed during the
        // loop.
        for (const QString& key : store.keys()) {
            if (mutator.oneIn(5)) {
                const QJsonValue value = mutatedEntry(store.value(key));
                // Inserting `Undefined` removes the key, so an entry that became null, a list or
                // an object goes missing instead.
                store.insert(key, value.isString() || value.isDouble() ? value : QJsonValue::Undefined);
            }
        }
        // The spoilt store is opened as the current preferences, because the forged numbers are
        // written through the game's own classes. Saving then puts both kinds of damage into the
        // file that is returned.
        open(QJsonDocument(store).toJson());
        forgeNumbers();
        preferences().save();
        return Files::read(path).value();
    }

    /// An enciphered entry is mostly spoilt on the inside, and enciphered again.
    QJsonValue mutatedEntry(const QJsonValue& entry)
    {
        // Text that cannot be deciphered throws and is mutated as it stands. Of the entries that
        // can be, two in three are spoilt inside and enciphered again, and the others have their
        // outer text spoilt.
        try {
            const QString json = GZip::DecompressData(Crypto::Decrypt(entry.toString()));
            if (!mutator.oneIn(3))
                return SerializationHelper<int>::CompressAndEncryptData(mutator.json(json.toUtf8()));
        } catch (const SerializationError&) {
            // A plain entry.
        }
        return mutator.value(entry);
    }

    /// Absurd values under valid tags and seals, in today's store and in that of old versions.
    void forgeNumbers()
    {
        for (const QString oldKey : progressKeys) {
            const PlayerPrefsExtensions::Key key(QString(oldKey + "New"));
            // Of 15 keys, about 5 get a forged number in today's form, 2 get one in the old form,
            // and 8 are left alone.
            if (mutator.oneIn(3)) {
                PlayerPrefsExtensions::SetToPlayerPrefs(SafeInt(mutator.number()), key);
            } else if (mutator.oneIn(5)) {
                // The new key has to go, so that the number is found under the old key alone, as
                // in a store that was never converted.
                preferences().deleteKey(key.enciphered());
                MaskedPreferences::setInt(oldKey, mutator.number());
            }
        }
        for (const char* key : maskedKeys) {
            if (mutator.oneIn(3))
                MaskedPreferences::setInt(key, mutator.number());
        }
    }

    void open(const QByteArray& file)
    {
        overwrite(path, file);
        // A new `PreferenceFile` takes the place of the one in use, which still holds the previous
        // file's entries.
        platform().preferences = std::make_shared<PreferenceFile>(game.dataFolder());
    }

    bool isReadAsItIs(const QByteArray& file)
    {
        open(file);
        // Removing the file tells whether there was one, and also clears it away, so that it
        // cannot be mistaken for the next file's.
        const bool wasSetAside = QFile::remove(path + ".damaged");
        EXPECT_EQ(game.log.contains("Using the last good copy"), wasSetAside);

        // Reads each kind of entry for the sake of reading it. A bad entry must fall back quietly,
        // so most results are not looked at.
        for (const QByteArray oldKey : progressKeys)
            StoredNumber(QByteArray(oldKey + "New"), oldKey).load(0);
        PlayerPrefsExtensions::readOrDefault(ZeltoTimer::TIMER_SAVE_KEY, ZeltoTimer::TimerSafeInt());
        PuzzleRecord::read(PuzzleType::RegularPuzzle, game.levels);
        PuzzleRecord::read(PuzzleType::DailyPuzzle, game.dailyLevels);
        MonthRecord::addDay(1, 3);
        MonthRecord::settleOwedCoins(coinsPerSpareStar);
        // Three stars were added just above, so a spoilt record must not drag the total below
        // them, not even one with negative numbers.
        EXPECT_GE(MonthRecord::totalStars(), 3);
        return !wasSetAside;
    }

    const QString path = game.dataFolder().filePath("preferences.json");
};

TEST_P(MutatedSaves, FallBackAndCanBePlayedOn)
{
    const QByteArray save = wellPlayedSave();
    const QDateTime saved = game.device().now();
    QByteArrayList sample;
    {
        // Gives the readers a platform while no game is running. The block ends it before the
        // first `game.start()` below.
        Platform storeOnly;
        sample = readAll(
            preferenceFiles, [&] { return mutated(save); },
            [&](const QByteArray& file) { return isReadAsItIs(file); });
    }

    for (const QByteArray& file : sample) {
        SCOPED_TRACE(excerpt(file));
        overwrite(path, file);
        // Either the day of the save, with its daily puzzle half done, or the day after, when that
        // puzzle is out of date.
        game.device().setNow(saved.addDays(mutator.below(2)));
        game.start();
        game.advance(3s);
        EXPECT_GE(game.coins(), 0);
        EXPECT_GE(progress().score().Value(), 0);
        EXPECT_GE(progress().highestPuzzleIndex().Value(), 0);
        takeTheGift();
        visitTheMenus();
        if (openTheDailyPuzzle())
            playTheLevel();
        // The menus or the daily puzzle may have left any screen open, so the way to a level is
        // searched for before playing on.
        expectAWayToALevel();
        playTheLevel();
        EXPECT_GE(progress().score().Value(), 0);
        game.quit();
    }
}

TEST_P(MutatedFiles, ALevelIsRefusedByNameOrCanBePlayed)
{
    const std::array originals = {FixtureLevels::placedAt(11, FixtureLevels::withBonusWord()),
                                  FixtureLevels::placedAt(11, FixtureLevels::large())};
    // `overwrite` does not create folders, and no game has been started yet to do so.
    ASSERT_TRUE(game.dataFolder().mkpath("."));
    const QString path = game.dataFolder().filePath("12.json");
    const auto read = [&](const QByteArray& file) {
        overwrite(path, file);
        return LevelFiles::read({path}, LevelFiles::Demand::Playable).first();
    };
    const auto isPlayable = [&](const QByteArray& file) {
        bool isAccepted = true;
        try {
            read(file);
        } catch (const StartupError& error) {
            // A refusal has to name the file, so that whoever made the level can find it.
            EXPECT_THAT(error.what(), testing::HasSubstr("12.json: "));
            isAccepted = false;
        }
        // Runs for refused files as well, since the validator has to cope with the very levels
        // that the game turns down.
        validate(readLevelAssets({path}).first().puzzle);
        return isAccepted;
    };

    const auto mutate = [&] { return mutator.json(LevelFiles::toJson(mutator.pick(originals))); };
    for (const QByteArray& file : readAll(levelFiles, mutate, isPlayable)) {
        SCOPED_TRACE(excerpt(file));
        // A city's first level also gives the map and the passport their names.
        game.levels[0] = game.levels[11] = read(file);
        // The same level serves as the daily puzzle, so either branch below plays the mutated
        // file.
        game.dailyLevels = {game.levels[11]};
        game.startAt({.level = 11});
        visitTheMenus();
        if (mutator.oneIn(2)) {
            tryTap("welcome/dailyPuzzle");
            tryTap("dailyResult/play");
        } else {
            tryTap("welcome/play");
        }
        // An accepted level has to become playable, whichever way it was opened.
        ASSERT_TRUE(game.advanceUntil([] { return levelManager().isPlayable(); }));
        game.advance(1s);
        playTheLevel();
        game.quit();
    }
}

TEST_P(MutatedFiles, ADictionaryIsRefusedWithAReasonOrCanBeLookedInto)
{
    const QByteArray original = R"({"items":[{"key":"KALEM","value":"1. Yazı aracı.<br> 2. Daire."},
                                             {"key":"KEL","value":"1. Saçı dökülmüş."},
                                             {"key":"ELMA","value":"1. Bir meyve."}]})";
    const QString path = game.assetFolder().filePath("Config/tdksozluk.json");
    ASSERT_TRUE(Files::write(path, original));
    const auto isRead = [&](const QByteArray& file) {
        overwrite(path, file);
        QString problem;
        const bool isAccepted = TDKSozluk::read(path, &problem).has_value();
        // A reason must be given exactly when the dictionary is refused: neither a silent refusal
        // nor a complaint about an accepted file.
        EXPECT_EQ(problem.isEmpty(), isAccepted);
        return isAccepted;
    };

    for (const QByteArray& file : readAll(
             dictionaries, [&] { return mutator.json(original); }, isRead)) {
        SCOPED_TRACE(excerpt(file));
        // `readAll` leaves the last file that it tried in place, so the sampled one is written
        // again.
        overwrite(path, file);
        game.playAt({.level = 2});
        game.swipe("KEL");
        game.solveLevel();
        // The button must be there even if the entries are spoilt. The entries themselves may be
        // missing, so those are only tried.
        ASSERT_TRUE(tryTap("finishPanel/dictionary"));
        for (const QString word : {"KALEM", "KEL", "ELMA"}) {
            if (tryTap("entries/" + word, 0.1s))
                game.pressBack();
        }
        game.quit();
    }
}

TEST_P(MutatedFiles, ACloudRecordNeverTakesProgressAway)
{
    const SavedGame local{.level = 12, .coins = 200, .score = 430};
    const QString path = game.dataFolder().filePath("sandbox/cloud/users/ayse.json");
    game.startAt(local);
    signIn();
    ASSERT_TRUE(QFile::exists(path));
    const auto isTakenOver = [&](const QByteArray& record) {
        // An accepted record has raised the frontier, so it is put back before the next one.
        // Otherwise later records would be compared with the wrong level.
        progress().setHighestPuzzleIndex(local.level);
        overwrite(path, record);
        cloudSave().UpdateStatusWithCloud();
        // Enough for a read, and for the write that may follow it.
        game.advance(8 * GameDriver::frameTime);
        const int highest = progress().highestPuzzleIndex();
        // A record may move the frontier forward, but neither below level 12 nor past the last
        // level, however absurd its number.
        EXPECT_THAT(highest, testing::AllOf(testing::Ge(local.level), testing::Le(game.levels.size())));
        EXPECT_GE(progress().score().Value(), 0);
        // The coins of a record are not taken over: with "coin":900 in the cloud, the player still
        // has 200.
        EXPECT_EQ(game.coins(), local.coins);
        // A record counts as accepted only if it moved the frontier, as level 40 does from 12. One
        // that was read but changed nothing counts as refused.
        return highest > local.level;
    };

    const auto mutate = [&] { return mutator.json(R"({"level":40,"score":1430,"coin":900})"); };
    for (const QByteArray& record : readAll(cloudRecords, mutate, isTakenOver)) {
        SCOPED_TRACE(excerpt(record));
        game.quit();
        // Written after the game has quit, so that the running game cannot replace it with a
        // record of its own.
        overwrite(path, record);
        game.startAt(local);
        ASSERT_TRUE(tryTap("cloudPanel/goToLevel"));
        expectAWayToALevel();
        playTheLevel();
        EXPECT_GE(progress().score().Value(), 0);
    }
}

TEST_P(MutatedFiles, APromotionListIsPassedOverOrNamesOnlyPlainFiles)
{
    const QByteArray videos = "2\nKelime Bahçesi\ncom.a\na.webm\nBulmaca\ncom.b\nb.mp4";
    const QByteArray banners = "com.a\ncom.b\ncom.c\n3\n7,5\nlink a\nlink b\nlink c";
    const QByteArray dialog = "7\ncom.a";
    // Each file goes through all three parsers, whatever list it was made from, because a server
    // could send any text. Only a file that yields a video counts as accepted.
    const auto offersAVideo = [](const QByteArray& file) {
        const QStringList lines = splitLines(file);
        // "nan" and "1e999" are among the mutator's texts, and a duration must not become either
        // of them. The Turkish locale reads "7,5" as seven and a half.
        EXPECT_TRUE(std::isfinite(parseBannerFile(lines, QLocale("tr_TR")).duration.value_or(0)));
        parseDialogFile(lines);
        const QList<PromotedGame> games = parseVideoList(lines).value_or(VideoList()).games;
        for (const PromotedGame& promoted : games)
            EXPECT_EQ(QFileInfo(QDir("/data").filePath(promoted.videoFile)).path(), "/data");
        return !games.isEmpty();
    };

    TestSite site;
    for (const char* key : {"crossPromo.serverURLHttps", "crossPromo.serverVideoURLHttps"})
        game.settings().set(key, site.url("/videos/"));
    game.settings().set("promotions.serverURL", site.url("/banners/"));
    game.settings().set("promotions.serverDialogURL", site.url("/dialog/"));
    game.setRemoteValues({}, {{"show_crosspromo_levelend", true}});

    const auto mutate = [&] { return mutator.lines(mutator.pick(std::array{videos, banners, dialog})); };
    for (const QByteArray& file : readAll(promotionLists, mutate, offersAVideo)) {
        // The video list is known to be usable, but these two are mutated afresh and may be
        // nonsense. The video has to be offered in spite of them.
        const QByteArray bannerFile = mutator.lines(banners);
        const QByteArray dialogFile = mutator.lines(dialog);
        SCOPED_TRACE(excerpt(file) + "\n\n" + excerpt(bannerFile) + "\n\n" + excerpt(dialogFile));
        site.serve("/videos/nalvorespiquandel_TR.txt", file);
        site.serve("/banners/nalvorespiquandel_tr.txt", bannerFile);
        site.serve("/dialog/nalvorespiquandel_tr.txt", dialogFile);
        game.playAt({.level = 3});
        game.solveLevel();
        EXPECT_TRUE(tryTap("promotion/play"));
        game.quit();
    }
}

TEST_P(MutatedFiles, AnImportIsRefusedWithAReasonOrCanBeWorkedOn)
{
    LevelImporter::PuzzleList list;
    for (const Puzzle& level : {FixtureLevels::withBonusWord(), FixtureLevels::plain()})
        list.puzzles.append(
            {1, level.rowCount, level.columnCount, "Level_1", level.LettersInPuzzle, level.PuzzleWords});
    const QByteArray original = list.toJson().toUtf8();
    const auto isRead = [](const QByteArray& file) {
        QString problem;
        const auto read = LevelImporter::PuzzleList::fromJson(file, &problem);
        EXPECT_EQ(problem.isEmpty(), read.has_value());
        if (!read)
            return false;
        // Whatever was accepted must still be readable after an export, or an importer's work
        // could not be opened again.
        EXPECT_TRUE(LevelImporter::PuzzleList::fromJson(read->toJson(), &problem))
            << "The export is unreadable";
        for (const LevelImporter::Puzzle& json : read->puzzles)
            validate({{}, {}, {}, json.row, json.column, {}, json.LettersInPuzzle, {}, json.PuzzleWords});
        return true;
    };
    const QByteArrayList sample = readAll(
        importFiles, [&] { return mutator.json(original); }, isRead);

    ToolsDriver tools;
    tools.open("importerTab");
    // The name is typed once. Each round then puts another file under it and imports it again.
    tools.type("NewFileInputField", "city.txt");
    for (const QByteArray& json : sample) {
        const QByteArray names = "55\nKonak,Kordon\n111111,222222\nizmir\nIZMIR\nİZMİR";
        // The lines above the list are spoilt one time in three. In the other rounds any trouble
        // comes from the JSON alone.
        const QByteArray file = (mutator.oneIn(3) ? mutator.lines(names) : names) + '\n' + json;
        SCOPED_TRACE(excerpt(file));
        overwrite(tools.dataFolder().filePath("city.txt"), file);
        tools.tap("importerTab");
        tools.tap("newImport");
        // The text must have changed from its first state, so the import came to an end with some
        // answer, be it a refusal.
        EXPECT_NE(tools.text("NewInfoText"), "start...");
        tools.tap("export");
        tools.tap("authoringTab");
        // One pass for each of the two original puzzles. "nextPuzzle" comes last, so that the
        // edits before it are made on the puzzle being shown.
        for (int puzzle = 0; puzzle < list.puzzles.size(); ++puzzle) {
            for (const char* button : {"addLeft", "removeTop", "addBottom", "solveAgain", "nextPuzzle"})
                tools.runJob(button);
        }
        // Throws if a level was written that the game refuses.
        tools.writtenLevels();
    }
}

INSTANTIATE_TEST_SUITE_P(Proof, MutatedSaves, testing::Range(0, proofShares));
INSTANTIATE_TEST_SUITE_P(Proof, MutatedFiles, testing::Range(0, proofShares));
} // namespace
