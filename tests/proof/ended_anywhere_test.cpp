/*
 * Runs the player program again and again on one data folder, each run ending in a kill until one
 * finishes by itself. After each run, the new moves of the diary are added to an Owned, and the
 * preferences that the game left on disk are compared with that sum. A move begun but not finished
 * is tried both ways, with and without its effect. The bot's state that belongs to the accepted
 * moves is then written out for the next run.
 */
#include "core/progress/level_files.h"
#include "core/storage/masked_preferences.h"
#include "core/storage/safe_numbers.h"
#include "core/storage/serialization.h"
#include "platform/desktop/asset_folders.h"
#include "platform/desktop/preference_file.h"
#include "platform/files.h"
#include "proof/proof_length.h"
#include "support/diary.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
constexpr int fullMonthStars = 50;

/// The tasks' rows as the bot collects them, and the keys that say that their gift is taken.
const QStringList collectedKeys = {"DT_RewardedFinishedLevel", "DT_RewardedFoundExtraWord",
                                   "DT_RewardedFinishedDailyPuzzle", "DT_RewardedWatchedRewardedVideo"};

/// What the player owns after the moves of the diary, summed up here from what each move said it brings, with
/// no word from the game.
struct Owned {
    int coins = 200;
    int score = 0;
    int levels = 0;
    int levelTask = 0;
    int extraWordTask = 0;
    int dailyPuzzleTask = 0;
    // Stays -1 until the diary names a day, and the stored day is not compared before that;
    // giftDay works the same way.
    int taskDay = -1;
    QSet<int> collectedTasks;
    QStringList regularExtraWords;
    QStringList dailyExtraWords;
    QStringList stampedCities;
    int giftDay = -1;
    int freeMultiHints = 2;
    int levelsEndedByHint = 0;
    int month = 1;
    int monthStars = 0;
    QMap<int, int> timesSolved;

    // A key missing from the change reads as 0 or false, so plain sums need no check. Where 0 has
    // a meaning of its own, as for level 0 or task 0, contains() decides.
    void add(const QJsonObject& change)
    {
        coins += change["coins"].toInt();
        score += change["score"].toInt();
        if (change.contains("solved")) {
            const int level = change["solved"].toInt();
            ++timesSolved[level];
            // The diary counts levels from zero, so solving level 0 makes one level owned.
            levels = level + 1;
            regularExtraWords.clear();
        }
        if (change.contains("dailyTask"))
            dailyExtraWords.clear();
        // The bar of the month's stars stops growing once it is full.
        if (monthStars < fullMonthStars)
            monthStars += change["stars"].toInt();
        freeMultiHints += change["freeMultiHints"].toInt();
        levelsEndedByHint += change["endedByHint"].toBool();
        // The counters stop at their goals, as the stored ones are expected to: a finished level
        // leaves a levelTask of 10 at 10.
        levelTask = std::min(levelTask + change["levelTask"].toInt(), 10);
        dailyPuzzleTask = std::min(dailyPuzzleTask + change["dailyTask"].toInt(), 1);
        if (change.contains("extraWord")) {
            extraWordTask = std::min(extraWordTask + 1, 15);
            (change["isDaily"].toBool() ? dailyExtraWords : regularExtraWords)
                .append(change["extraWord"].toString());
        }
        if (change.contains("taskCollected"))
            collectedTasks.insert(change["taskCollected"].toInt());
        if (change.contains("stamp"))
            stampedCities.append(change["stamp"].toString());
        if (change.contains("giftDay"))
            giftDay = change["giftDay"].toInt();
        if (change.contains("newDay")) {
            if (std::exchange(month, change["month"].toInt()) != month)
                monthStars = 0;
            taskDay = change["newDay"].toInt();
            // A new day starts the tasks and their gifts afresh, but leaves the extra words alone,
            // since those belong to a puzzle and not to a day.
            levelTask = extraWordTask = dailyPuzzleTask = 0;
            collectedTasks.clear();
        }
    }
};

/// The progress file as the game left it.
class Store {
public:
    explicit Store(const QDir& folder) { m_platform.preferences = std::make_shared<PreferenceFile>(folder); }

    int number(const QString& name) const
    {
        // The name is serialized as well as the value, so the plain name would not find the entry.
        // A missing entry counts as 0.
        const QString text = m_platform.preferences->getString(SerializationExtensions::Serialize(name));
        return text.isEmpty() ? 0 : SerializationExtensions::Deserialize<SafeInt>(text).Value();
    }
    int plain(const QString& key, int fallback = 0) const
    {
        return m_platform.preferences->getInt(key, fallback);
    }
    QString text(const QString& key) const { return m_platform.preferences->getString(key); }
    // Skipping empty parts makes a missing or empty entry an empty list; a plain split would give
    // one empty word, which would differ from a player who has found none.
    QStringList list(const QString& key) const { return text(key).split(',', Qt::SkipEmptyParts); }
    int masked(const QString& key) const { return MaskedPreferences::getInt(key); }

private:
    Platform m_platform;
};

/// What differs between the store and what the player owns; empty when nothing does.
QStringList differences(const Store& store, const Owned& owned, const QStringList& cities)
{
    QStringList found;
    const auto compare = [&](const char* what, auto stored, auto expected) {
        if (stored != expected)
            found << QString("%1 is %2, not %3")
                         .arg(what)
                         .arg(QVariant(stored).toString(), QVariant(expected).toString());
    };
    // The coins of the month's stars are the player's from the puzzle's end, owed until they are collected,
    // and the daily gift's from the choice of its video, owed until the video has paid the double.
    compare("the balance with the coins owed",
            store.number("CreditNew") + store.masked("DailyPuzzleOwedCoins") + store.masked("DR_OwedCoins"),
            owned.coins);
    compare("the score", store.number("ScoreNew"), owned.score);
    compare("the month's stars", store.masked("TotalGainedStar"), owned.monthStars);
    compare("the highest level", store.number("HighestPuzzleIndexNew"), owned.levels);
    // The bot's player has no level beyond the current one, so both indices must equal the number
    // of levels solved.
    compare("the current level", store.number("CurrentPuzzleIndexNew"), owned.levels);
    compare("the level task", store.plain("DT_FinishedLevel"), owned.levelTask);
    // The fallback is the number a new player owns, for a file that has no entry for it yet.
    compare("the free seven-letter hints", store.plain("FreeMultiHintCount", 2), owned.freeMultiHints);
    compare("the extra word task", store.plain("DT_FoundExtraWord"), owned.extraWordTask);
    compare("the daily puzzle task", store.plain("DT_FinishedDailyPuzzle"), owned.dailyPuzzleTask);
    if (owned.taskDay >= 0)
        compare("the day of the tasks", store.plain("DailyTaskDay", -1), owned.taskDay);
    // The position in collectedKeys is the task number that the diary writes, so the order of that
    // list matters.
    for (int task = 0; task < collectedKeys.size(); ++task)
        compare(qPrintable(collectedKeys[task]), store.plain(collectedKeys[task]) != 0,
                owned.collectedTasks.contains(task));
    compare("the extra words of the level", store.list("PuzzleExtraWord"), owned.regularExtraWords);
    compare("the extra words of the daily puzzle", store.list("DailyPuzzleExtraWord"), owned.dailyExtraWords);
    if (owned.giftDay >= 0)
        compare("the day of the last gift", store.plain("DR_LastDOY"), owned.giftDay);
    for (const QString& city : cities) {
        const QString date = store.text("Stamped-" + city);
        // The year alone is looked for, because cities write the day and month differently, or
        // leave out the day.
        if (owned.stampedCities.contains(city) && !date.contains("2028"))
            found << city + " has no stamp with its date: \"" + date + '"';
        else if (!owned.stampedCities.contains(city) && !date.isEmpty())
            found << city + " is stamped before it is finished";
    }
    return found;
}

/// A purchase that the store has taken but the game has not yet granted is delivered again at the next start.
bool isDeliveredAgain(const QDir& folder, const QJsonObject& change)
{
    // A missing or unreadable file becomes an empty object, which means that no purchase is
    // waiting.
    const QJsonObject store =
        QJsonDocument::fromJson(Files::read(folder.filePath("sandbox/store.json")).value_or("")).object();
    return change.contains("purchase") && !store["unconfirmed"].toObject().isEmpty();
}

TEST(Proof, TheDiaryKeepsTheFirstMoveOfAProcessAfterALineThatAKillHasCutShort)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("diary.jsonl");
    {
        // The block ends the diary's life before the test appends to the file by other means, as
        // the end of a process would.
        Diary diary(path, 1);
        diary.begin({{"coins", 1}}, {});
        diary.done(Diary::Kind::Word);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    // The line breaks off inside a key and has no line end. A move written straight behind it
    // would be lost with it, so the next diary must begin on a line of its own.
    file.write(R"({"begin":{"coins":2},"bo)");
    file.close();
    {
        Diary diary(path, 2);
        diary.begin({{"coins", 3}}, {});
        diary.done(Diary::Kind::Word);
    }
    const QList<Diary::Move> moves = Diary::read(path);
    ASSERT_EQ(moves.size(), 2);
    EXPECT_EQ(moves[0].change["coins"], 1);
    EXPECT_EQ(moves[1].change["coins"], 3);
    EXPECT_TRUE(moves[1].isDone);
}

TEST(Proof, AGameEndedAtAnyMomentLosesNothingAndPaysNothingTwice)
{
    const int levels = shortOrLong(60, 540);
    const int days = shortOrLong(5, 45);
    const AssetFolders assets({AssetFolders::shippedRoot()});
    QStringList cities;
    for (const Puzzle& level :
         LevelFiles::read(assets.records(LevelFiles::regularFolder), LevelFiles::Demand::Readable))
        cities.append(level.puzzleUpperLevel);
    // Each level names its city, so the names repeat until here.
    cities.removeDuplicates();
    // On a real disk, where a kill can fall in the middle of a save.
    const QTemporaryDir folder(QCoreApplication::applicationDirPath() + "/ended-anywhere-XXXXXX");
    const QDir data(folder.filePath("data"));
    const QString diaryPath = folder.filePath("diary.jsonl");

    Owned owned;
    // Moves before this index are settled, whether they were added or found undone, and are not
    // looked at again.
    qsizetype movesRead = 0;
    int kills = 0;
    // The loop ends when a run exits by itself; a failed assertion leaves the whole test.
    for (int run = 0;; ++run) {
        QProcess player;
        player.setProcessChannelMode(QProcess::MergedChannels);
        player.start(QCoreApplication::applicationDirPath() + "/duveru-player",
                     {folder.path(), QString::number(run), QString::number(levels), QString::number(days)});
        ASSERT_TRUE(player.waitForStarted());
        constexpr int longestRun = 20 * 60'000;
        ASSERT_TRUE(player.waitForFinished(longestRun));
        // QProcess reports a process ended by a kill signal as a crash. A normal exit with another
        // code than 0 is a failure of the player, whose output is then shown.
        const bool isKilled = player.exitStatus() == QProcess::CrashExit;
        ASSERT_TRUE(isKilled || player.exitCode() == 0) << player.readAll().toStdString();

        const QList<Diary::Move> moves = Diary::read(diaryPath);
        ASSERT_GE(moves.size(), movesRead);
        QJsonObject botAfter;
        for (qsizetype move = movesRead; move < moves.size(); ++move) {
            // Only the last can be cut short, by the kill.
            if (!moves[move].isDone) {
                ASSERT_EQ(move, moves.size() - 1);
                break;
            }
            owned.add(moves[move].change);
            botAfter = moves[move].botAfter;
        }

        const Store store(data);
        QStringList problems = differences(store, owned, cities);
        // The size check matters when a run is killed before it writes a move: the last entry is
        // then still the unfinished one of an earlier run, which has been settled already and must
        // not be added twice.
        if (!moves.isEmpty() && !moves.last().isDone && moves.size() > movesRead) {
            // The move that the kill cut short is either wholly done or not at all, or else a purchase that
            // the store delivers again at the next start.
            Owned withIt = owned;
            withIt.add(moves.last().change);
            const QStringList problemsWithIt = differences(store, withIt, cities);
            // The try with the move comes first, so a move that fits either way counts as done. A
            // waiting purchase is added although the file doesn't show it yet: with 200 coins
            // stored and 100 bought, 300 are owned from now on, and the next run has to grant
            // them.
            if (problemsWithIt.isEmpty() ||
                (problems.isEmpty() && isDeliveredAgain(data, moves.last().change))) {
                owned = withIt;
                botAfter = moves.last().botAfter;
                problems.clear();
            }
        }
        ASSERT_TRUE(problems.isEmpty()) << "After kill " << kills << ", " << moves.size()
                                        << " moves: " << problems.join("; ").toStdString() << "\n"
                                        << QJsonDocument(moves.last().change).toJson().toStdString();
        movesRead = moves.size();
        // With no move accepted, the bot's file stays as the last run with one left it, still in
        // step with the sum.
        if (!botAfter.isEmpty()) {
            ASSERT_TRUE(Files::write(folder.filePath("bot.json"), QJsonDocument(botAfter).toJson()));
        }
        if (!isKilled)
            break;
        ++kills;
    }

    EXPECT_EQ(owned.levels, levels);
    // The store's level number alone wouldn't reveal a level played twice or skipped; a level
    // absent from the map counts as 0.
    for (int level = 0; level < levels; ++level)
        EXPECT_EQ(owned.timesSolved.value(level), 1) << "level " << level + 1;
    // Too few kills, or too few levels ended by the hint, would leave the delicate moments
    // untried.
    EXPECT_GE(kills, shortOrLong(10, 100));
    EXPECT_GE(owned.levelsEndedByHint, shortOrLong(3, 30));
    std::printf("%d kills, %lld moves, %d coins, %d levels ended by the seven-letter hint\n", kills,
                qsizetype(movesRead), owned.coins, owned.levelsEndedByHint);
}
} // namespace
