#include "support/bot.h"

#include "core/progress/game_data_controller.h"
#include "core/progress/level_files.h"
#include "core/progress/tdk_sozluk.h"
#include "platform/desktop/asset_folders.h"
#include "support/adverts.h"
#include "support/daily_puzzle_player.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
constexpr Seconds pauseAfterWord = 0.3s;
/// Until the letters of a word or a hint have landed, and its coins or its stamp have flown.
constexpr Seconds landingTime = 2s;
const QTime morning(9, 0);

// The bot's habits: in one level out of so many.
constexpr int extraWordPeriod = 3;
constexpr int restartPeriod = 25;
constexpr std::pair<Ledger::Hint, int> hintPeriods[] = {
    {Ledger::MultiHint, 41}, {Ledger::PickUpHint, 13}, {Ledger::RandomHint, 7}};
/// Once the seven-letter hint is unlocked, it ends one level in so many, when it can open all that is left.
constexpr int hintFinishPeriod = 3;
constexpr int multiHintUnlockIndex = 36;
constexpr int multiHintLetters = 7;

bool spells(QString letters, const QString& word)
{
    for (const QChar letter : word) {
        const qsizetype at = letters.indexOf(letter);
        if (at < 0)
            return false;
        letters.remove(at, 1);
    }
    return true;
}

/// Null once the board has fallen away.
const GridCellController* cellAt(const QQuickItem& board, GridPosition place)
{
    const QList<QQuickItem*> cells = board.childItems();
    const QString name = QString("cell %1,%2").arg(place.row).arg(place.column);
    const auto found = std::ranges::find(cells, name, &QObject::objectName);
    return found == cells.end() ? nullptr : qobject_cast<const GridCellController*>(*found);
}

int numberIn(QString text)
{
    return text.remove(QRegularExpression("\\D")).toInt();
}
} // namespace

Bot::Bot(GameDriver& game, QDate firstDay) : m_game(game), m_firstDay(firstDay), m_today(firstDay)
{
    readContent();
    game.start();
    arriveInLevel();
}

Bot::Bot(GameDriver& game, const QJsonObject& state, Diary& diary)
    : m_game(game), m_firstDay(QDate::fromString(state["firstDay"].toString(), Qt::ISODate)),
      m_today(QDate::fromString(state["today"].toString(), Qt::ISODate)), m_solved(state["solved"].toInt()),
      m_offers(state["offers"].toInt()), m_diary(&diary)
{
    m_ledger = Ledger::fromJson(state["ledger"].toObject());
    for (const QJsonValue daily : state["dailies"].toArray())
        m_solvedDailyPuzzles.insert(daily.toInt());
    m_extraWords = state["extraWords"].toVariant().toStringList();
    doneToday = state["doneToday"].toVariant().toStringList();
    m_dailyStamps = state["dailyStamps"].toInt();
    m_dailyStampsDay = QDate::fromString(state["dailyStampsDay"].toString(), Qt::ISODate);
    readContent();
    keepDiary(diary);
    game.start();
    // A game that ended while the gift was on offer offers the same gift again, once an advert is ready.
    if (m_today != m_firstDay && !doneToday.contains("gift")) {
        m_hands.reach("dailyGiftPanel/box0");
        takeDailyGift();
    }
    reachWelcomeScreen();
}

void Bot::keepDiary(Diary& diary)
{
    m_diary = &diary;
    // The diary's hand ends the process in its place.
    restartsInLevels = false;
    // Hints open cells drawn by lot, so what they bring is known only after they have brought it.
    usesHints = false;
    m_game.afterEachStep = [&diary] { diary.step(); };
}

void Bot::readContent()
{
    const AssetFolders assets({AssetFolders::shippedRoot()});
    m_levels = LevelFiles::read(assets.records(LevelFiles::regularFolder), LevelFiles::Demand::Playable);
    m_dailyPuzzles = LevelFiles::read(assets.records(LevelFiles::dailyFolder), LevelFiles::Demand::Playable);
    const auto dictionary = TDKSozluk::read(assets.find(TDKSozluk::asset));
    for (const DictonaryItem& entry : dictionary.value().items)
        m_dictionary.append(entry.key);
    m_dictionary.removeDuplicates();

    m_game.usesShippedContent = true;
    m_game.skipsInterstitials = false;
    m_game.offersDailyGift = true;
    m_game.device().setNow({m_today, morning});
}

QJsonObject Bot::state() const
{
    QJsonArray dailies;
    for (const qsizetype daily : m_solvedDailyPuzzles)
        dailies.append(int(daily));
    return {{"firstDay", m_firstDay.toString(Qt::ISODate)},
            {"today", m_today.toString(Qt::ISODate)},
            {"solved", m_solved},
            {"offers", m_offers},
            {"ledger", m_ledger.toJson()},
            {"dailies", dailies},
            {"extraWords", QJsonArray::fromStringList(m_extraWords)},
            {"dailyStamps", m_dailyStamps},
            {"dailyStampsDay", m_dailyStampsDay.toString(Qt::ISODate)},
            {"doneToday", QJsonArray::fromStringList(doneToday)}};
}

void Bot::move(const QJsonObject& change, Diary::Kind kind, const std::function<void()>& input,
               const std::function<bool()>& isTaken)
{
    if (m_diary)
        m_diary->begin(change, state());
    input();
    if (isTaken) {
        for (Seconds waited{}; !isTaken(); waited += GameDriver::frameTime) {
            if (waited > 5s)
                m_hands.giveUp("the game has not taken " +
                               QJsonDocument(change).toJson(QJsonDocument::Compact));
            m_game.step();
        }
    }
    if (!m_diary)
        return;
    // The frame that takes the input, and its save.
    m_game.step();
    m_game.finishBackgroundWork();
    m_diary->done(kind);
}

void Bot::playUpTo(int solvedLevels)
{
    if (m_game.isShown("welcome")) {
        m_hands.tap("welcome/play");
        arriveInLevel();
    }
    while (m_solved < solvedLevels) {
        m_hands.whereabouts = QString("Level %1").arg(m_solved + 1);
        playLevel();
        leaveFinishPanel();
        checkLedger();
    }
}

void Bot::playLevel()
{
    const Puzzle& level = m_levels.at(m_solved);
    if (const QString name = m_game.text("gameplay/levelName"); name != level.puzzleName)
        m_hands.giveUp("the game has opened " + name);

    m_swipedCells.clear();
    if (usesHints)
        useHintIfDue();
    if (m_solved % extraWordPeriod == extraWordPeriod - 1)
        findExtraWords(level, 1 + m_solved % 4);

    const bool breaksOff = restartsInLevels && m_solved % restartPeriod == restartPeriod - 1;
    for (qsizetype index = 0; index < level.PuzzleWords.size(); ++index) {
        const PuzzleWord& word = level.PuzzleWords[index];
        if (breaksOff && index == level.PuzzleWords.size() / 2)
            restartInLevel();
        // Crossing words may have spelt it out, and it may have been the last.
        if (std::ranges::all_of(word.cells(),
                                [&](GridPosition place) { return coveredCells().contains(place); }))
            continue;
        if (endsWithHint(level)) {
            finishWithHint(level);
            return;
        }
        swipeWord(level, word, false, 0);
        m_game.advance(pauseAfterWord);
    }
}

void Bot::swipeWord(const Puzzle& level, const PuzzleWord& word, bool isDaily, int stamps)
{
    // The letters of the words swiped before may still be on their way to their cells.
    const QList<GridPosition> covered = coveredCells();
    const auto isComplete = [&](const PuzzleWord& other, bool withWord) {
        return std::ranges::all_of(other.cells(), [&](GridPosition place) {
            return covered.contains(place) || (withWord && word.cells().contains(place));
        });
    };
    const int bonusCoins = coinsCompletedBy(
        level, [&](const PuzzleWord& bonus) { return !isComplete(bonus, false) && isComplete(bonus, true); });
    m_ledger.findBonusCells(bonusCoins);
    QJsonObject change{{"coins", bonusCoins}};
    const bool isLast =
        std::ranges::all_of(level.PuzzleWords, [&](auto& other) { return isComplete(other, true); });
    m_swipedCells += word.cells();
    Diary::Kind kind = Diary::Kind::Word;
    if (isLast && isDaily) {
        // The gift of the month's stars is owed from here on, and the game pays it at its next start at the
        // latest.
        // Once the month's bar is full, each star pays a few coins of its own, owed as a gift is.
        const int ledgerBefore = m_ledger.coins();
        const int gift = std::max(m_ledger.finishDailyPuzzle(level, m_today, stamps), 0);
        const int spareStarCoins = m_ledger.coins() - ledgerBefore;
        change = {{"coins", bonusCoins + int(m_extraWords.size()) + gift + spareStarCoins},
                  {"dailyTask", 1},
                  {"stars", Ledger::starsFor(level, stamps)}};
        m_ledger.collect(gift);
        m_monthGift = gift;
        m_solvedDailyPuzzles.insert(m_today.dayOfYear() % m_dailyPuzzles.size());
        doneToday.append("daily");
        m_extraWords.clear();
        kind = Diary::Kind::Level;
    } else if (isLast) {
        change = finishLevel(level, bonusCoins);
        kind = Diary::Kind::Level;
    }
    const int coinsBefore = m_game.coins();
    const Screens end = isDaily ? Screens::DailyPuzzleFinsihScreen : Screens::LevelFinishPanel;
    move(
        change, kind, [&] { m_hands.swipe(word.word); },
        [&] { return isLast ? m_game.screen() == end : m_game.coins() >= coinsBefore + bonusCoins; });
}

QJsonObject Bot::finishLevel(const Puzzle& level, int coins)
{
    const bool endsSection = (m_solved + 1) % puzzlesPerSection == 0;
    const int reward = endsSection ? Ledger::sectionReward : 0;
    const int scoreBefore = m_ledger.score();
    m_ledger.finishLevel(level);
    QJsonObject change = {{"coins", coins + int(m_extraWords.size()) + reward},
                          {"score", m_ledger.score() - scoreBefore},
                          {"solved", m_solved},
                          {"levelTask", 1}};
    if ((m_solved + 1) % puzzlesPerCity == 0)
        change["stamp"] = level.puzzleUpperLevel;
    m_ledger.collect(reward);
    ++m_solved;
    m_extraWords.clear();
    return change;
}

bool Bot::endsWithHint(const Puzzle& level)
{
    if (m_solved <= multiHintUnlockIndex || m_solved % hintFinishPeriod != 1 ||
        !m_ledger.affords(Ledger::MultiHint))
        return false;
    const QList<GridPosition> covered = coveredCells();
    QList<GridPosition> open;
    for (const PuzzleWord& word : level.PuzzleWords) {
        for (const GridPosition place : word.cells()) {
            if (!covered.contains(place) && !open.contains(place))
                open.append(place);
        }
    }
    return !open.isEmpty() && open.size() <= multiHintLetters;
}

void Bot::finishWithHint(const Puzzle& level)
{
    // Once the letters on their way have landed, the hint opens all that is hidden, and what it brings is
    // known beforehand.
    m_game.advance(landingTime);
    const QList<GridPosition> hidden = hiddenCells(level.PuzzleWords);
    if (hidden.isEmpty() || hidden.size() > multiHintLetters)
        m_hands.giveUp(QString("%1 letters are hidden for the last hint").arg(hidden.size()));

    // A bonus word pays the coins of its cells that are shown; those of the cells that the hint opens are
    // lost.
    const QQuickItem& board = m_game.item("board");
    QList<GridPosition> paid;
    for (const PuzzleWord& bonus : level.PuzzleWords) {
        if (!bonus.isBonusWord || hiddenCells({bonus}).isEmpty())
            continue;
        for (const GridPosition place : bonus.cells()) {
            const GridCellController* cell = cellAt(board, place);
            if (!hidden.contains(place) && cell && cell->coin && !cell->earnedCoin && !paid.contains(place))
                paid.append(place);
        }
    }
    m_ledger.findBonusCells(int(paid.size()));
    const int coinsBefore = m_ledger.coins();
    m_ledger.useHint(Ledger::MultiHint);
    const int price = coinsBefore - m_ledger.coins();
    QJsonObject change = finishLevel(level, int(paid.size()) - price);
    if (price == 0)
        change["freeMultiHints"] = -1;
    change["endedByHint"] = true;

    const int lettersBefore = m_game.shownLetters();
    move(
        change, Diary::Kind::LevelByHint, [&] { m_hands.tap("multiHint"); },
        [&] { return m_game.shownLetters() > lettersBefore; });
    m_game.advance(landingTime);
    if (const int opened = m_game.shownLetters() - lettersBefore; opened != hidden.size())
        m_hands.giveUp(QString("the last hint has opened %1 letters, not %2").arg(opened).arg(hidden.size()));
}

QList<GridPosition> Bot::coveredCells()
{
    const QQuickItem& board = m_game.item("board");
    QList<GridPosition> covered = m_swipedCells;
    for (const QQuickItem* item : board.childItems()) {
        const auto* cell = qobject_cast<const GridCellController*>(item);
        const QStringList place = item->objectName().section(' ', 1).split(',');
        if (cell && cell->isLetterShown() && place.size() == 2)
            covered.append({place[0].toInt(), place[1].toInt()});
    }
    return covered;
}

int Bot::coinsCompletedBy(const Puzzle& level, const std::function<bool(const PuzzleWord&)>& isCompleted)
{
    const QQuickItem& board = m_game.item("board");
    QList<GridPosition> counted;
    for (const PuzzleWord& bonus : level.PuzzleWords) {
        if (!bonus.isBonusWord || !isCompleted(bonus))
            continue;
        // The coins that still lie on it: a hint takes those of the cells that it opens.
        for (const GridPosition place : bonus.cells()) {
            const GridCellController* cell = cellAt(board, place);
            if (cell && cell->coin && !cell->earnedCoin && !counted.contains(place))
                counted.append(place);
        }
    }
    return int(counted.size());
}

void Bot::leaveFinishPanel()
{
    const bool endsSection = m_solved % puzzlesPerSection == 0;
    if (endsSection)
        collect("finishPanel", "collectDouble", Ledger::sectionReward, Offer::Paid);
    m_hands.reach("finishPanel/next");
    if (const int shown = numberIn(m_game.text("finishPanel/score")); shown != m_ledger.score())
        m_hands.giveUp(QString("the panel shows a score of %1, not %2").arg(shown).arg(m_ledger.score()));
    m_hands.tap("finishPanel/next");

    if (m_solved == m_levels.size()) {
        m_hands.reach("gameOverPanel/ok");
        return;
    }
    if (endsSection) {
        m_hands.tap("cityList/" + m_levels[m_solved].puzzleLevel);
        m_hands.tap("SubLevel/" + m_levels[m_solved].puzzleName);
    }
    arriveInLevel();
}

void Bot::arriveInLevel()
{
    m_hands.waitForCalm();
    // The use that a tutorial asks for costs nothing.
    if (m_game.isShown("pickUpWarning"))
        useHint(Ledger::PickUpHint);
    else if (m_game.isShown("multiWarning"))
        useHint(Ledger::MultiHint);
}

void Bot::takeDailyGift()
{
    m_hands.tap(QString("dailyGiftPanel/box%1").arg(m_today.day() % 3));
    // The one amount that the game draws by lot, once a day.
    const int gift = numberIn(m_hands.reach("dailyGiftPanel/collect")->property("text").toString());
    if (!m_ledger.offersDailyGift(m_today, gift))
        m_hands.giveUp(
            QString("the daily gift is %1 coins, where it was %2").arg(gift).arg(m_ledger.dailyGift()));
    // Written down, so that a bot that goes on after a kill knows what the box held.
    move({}, Diary::Kind::Reward, [] {});
    collect("dailyGiftPanel", "double", gift, Offer::Offered);
}

void Bot::restartInLevel()
{
    m_game.advance(landingTime);
    if (hiddenCells(m_levels[m_solved].PuzzleWords).isEmpty())
        return;
    const int lettersBefore = m_game.shownLetters();
    if (++m_restarts % 2 == 0) {
        // As a phone ends a game that it has put in the background.
        m_game.pause();
        m_game.kill();
    } else {
        m_game.quit();
    }
    m_game.start();
    reachWelcomeScreen();
    playUpTo(m_solved);
    if (m_game.shownLetters() != lettersBefore)
        m_hands.giveUp("the board is not as it was left");
}

void Bot::restart()
{
    m_game.quit();
    m_game.start();
    reachWelcomeScreen();
}

void Bot::reachWelcomeScreen()
{
    m_hands.reach("dailyPuzzle");
    // It leaves only the calendar to press, even when today's puzzle is solved.
    if (m_game.isShown("dailyIntroduction") && m_game.isShown("dailyPuzzle/FinishedIcon")) {
        m_hands.tap("dailyPuzzle");
        m_hands.tap("dailyResult/close");
    }
}

void Bot::sleep()
{
    m_today = m_today.addDays(1);
    doneToday.clear();
    m_hands.whereabouts = m_today.toString(Qt::ISODate);
    // Done once the new day has been taken up, which the gift waits for.
    move({{"newDay", m_today.dayOfYear()}, {"month", m_today.month()}}, Diary::Kind::Day, [&] {
        m_game.quit();
        m_game.device().setNow({m_today, morning});
        m_game.start();
        m_hands.reach("dailyGiftPanel/box0");
    });
    takeDailyGift();
    checkLedger();
}

void Bot::playDailyPuzzle()
{
    const qsizetype index = m_today.dayOfYear() % m_dailyPuzzles.size();
    const Puzzle& puzzle = m_dailyPuzzles[index];
    m_hands.whereabouts = "The puzzle of " + m_today.toString(Qt::ISODate);
    m_hands.tap("dailyPuzzle");
    arriveInLevel();
    m_monthGift = 0;
    m_swipedCells.clear();
    // Those of a puzzle broken off today count on.
    if (std::exchange(m_dailyStampsDay, m_today) != m_today)
        m_dailyStamps = 0;
    findExtraWords(puzzle, m_today.day() % 3);

    // An idle day now and then, so that days end with every number of stars.
    catchStamps(puzzle, m_today.dayOfYear() % 5 != 0);
    if (m_monthGift > 0)
        collect("dailyResult", "collectDouble", m_monthGift, Offer::Owed);
    m_hands.tap("dailyResult/continue");
    Q_ASSERT(m_solvedDailyPuzzles.contains(index));
    arriveInLevel();
    checkLedger();
}

int Bot::catchStamps(const Puzzle& puzzle, bool chasesThem)
{
    const QQuickItem& board = m_game.item("board");
    QList<PuzzleWord> missing = puzzle.PuzzleWords;
    // Those of a puzzle that was broken off are found already.
    missing.removeIf([&](const PuzzleWord& word) { return hiddenCells({word}).isEmpty(); });
    while (!missing.isEmpty()) {
        const GridCellController* stamp = DailyPuzzlePlayer::stampCell(m_game);
        const auto liesUnderStamp = [&](const PuzzleWord& word) {
            return std::ranges::any_of(
                word.cells(), [&](GridPosition place) { return stamp && cellAt(board, place) == stamp; });
        };
        std::ranges::stable_partition(missing,
                                      [&](auto& word) { return liesUnderStamp(word) == chasesThem; });
        const PuzzleWord word = missing.takeFirst();
        m_dailyStamps += liesUnderStamp(word);
        swipeWord(puzzle, word, true, m_dailyStamps);
        m_game.advance(landingTime);
        missing.removeIf([&](const PuzzleWord& other) { return hiddenCells({other}).isEmpty(); });
    }
    return m_dailyStamps;
}

void Bot::useHintIfDue()
{
    for (const auto& [hint, period] : hintPeriods) {
        if (m_solved > 0 && m_solved % period == 0 && m_ledger.affords(hint)) {
            useHint(hint);
            m_ledger.useHint(hint);
            return;
        }
    }
}

void Bot::useHint(Ledger::Hint hint)
{
    static const QString buttons[] = {"randomHint", "pickUpHint", "multiHint"};
    // Which cells it opens is drawn by lot, so what it brings is known only once it is over.
    if (m_diary)
        m_diary->holdKills();
    const Puzzle& level = m_levels.at(m_solved);
    const bool isRegular = m_game.text("gameplay/levelName") == level.puzzleName;
    const QQuickItem& board = m_game.item("board");
    QList<GridPosition> coinCells;
    for (const PuzzleWord& word : level.PuzzleWords) {
        for (const GridPosition place : word.cells()) {
            const GridCellController* cell = cellAt(board, place);
            if (isRegular && word.isBonusWord && cell && cell->coin && !cell->earnedCoin &&
                !coinCells.contains(place))
                coinCells.append(place);
        }
    }
    const QList<GridPosition> hiddenBefore =
        isRegular ? hiddenCells(level.PuzzleWords) : QList<GridPosition>();

    const int lettersBefore = m_game.shownLetters();
    m_hands.tap(buttons[hint]);
    if (hint == Ledger::PickUpHint)
        m_game.tap(m_game.firstHiddenCell());
    m_game.advance(landingTime);
    if (const int opened = m_game.shownLetters() - lettersBefore;
        opened != (hint == Ledger::MultiHint ? 7 : 1))
        m_hands.giveUp(QString("%1 has opened %2 letters").arg(buttons[hint]).arg(opened));

    // A bonus word that the hint has completed pays the coins that are left on it.
    int coins = 0;
    if (isRegular) {
        const QList<GridPosition> hiddenAfter = hiddenCells(level.PuzzleWords);
        QList<GridPosition> paid;
        for (const PuzzleWord& word : level.PuzzleWords) {
            const auto wasHidden = [&](GridPosition place) { return hiddenBefore.contains(place); };
            if (!word.isBonusWord || !std::ranges::any_of(word.cells(), wasHidden) ||
                !hiddenCells({word}).isEmpty())
                continue;
            for (const GridPosition place : word.cells()) {
                const bool isOpenedByHint = wasHidden(place) && !hiddenAfter.contains(place);
                if (coinCells.contains(place) && !isOpenedByHint && !paid.contains(place))
                    paid.append(place);
            }
        }
        coins = int(paid.size());
    }
    m_ledger.findBonusCells(coins);
    move({{"coins", coins}}, Diary::Kind::Word, [] {});
    if (m_diary)
        m_diary->allowKills();
}

void Bot::findExtraWords(const Puzzle& puzzle, int count)
{
    const bool isDaily = m_dailyPuzzles.contains(puzzle);
    // Those found before the level was broken off are in the bag already.
    count -= int(m_extraWords.size());
    for (const QString& word : std::as_const(m_dictionary)) {
        if (count <= 0)
            return;
        if (word.size() < 3 || !spells(puzzle.LettersInPuzzle, word) || m_extraWords.contains(word) ||
            std::ranges::count(puzzle.PuzzleWords, word, &PuzzleWord::word) > 0)
            continue;
        m_ledger.findExtraWord();
        m_extraWords.append(word);
        move({{"extraWord", word}, {"isDaily", isDaily}}, Diary::Kind::Word, [&] { m_hands.swipe(word); });
        m_game.advance(pauseAfterWord);
        --count;
    }
}

void Bot::collect(const QString& panel, const QString& doubleButton, int coins, Offer offer)
{
    m_hands.reach(panel + "/collect");
    const bool isGift = offer == Offer::Offered;
    QJsonObject change;
    if (isGift) {
        change["giftDay"] = m_today.dayOfYear();
        doneToday.append("gift");
    }
    if (++m_offers % 2 != 0) {
        // The level's end has paid a section's reward, and the daily puzzle's end has made the month's gift
        // owed.
        const int paid = isGift ? coins : 0;
        m_ledger.collect(paid);
        change["coins"] = paid;
        move(change, Diary::Kind::Reward, [&] { m_hands.tap(panel + "/collect"); });
        return;
    }
    // The daily gift's single coins are owed from the choice of its video, which the game pays at its next
    // start if the video has not paid the double.
    const int owed = isGift ? coins : 0;
    m_ledger.collect(owed);
    change["coins"] = owed;
    move(change, Diary::Kind::Reward, [&] { m_hands.tap(panel + '/' + doubleButton); });
    // The video pays the double, in which the coins owed or paid before are.
    const int before = m_game.coins();
    m_ledger.collect(coins);
    move(
        {{"coins", coins}}, Diary::Kind::Reward, [&] { Adverts::finishRewarded(m_game); },
        [&] { return m_game.coins() >= before + coins + owed; });
}

void Bot::collectTasks()
{
    m_hands.tap(m_game.isShown("welcome") ? "welcome/dailyTasks" : "gameplay/dailyTasks");
    // Until the collect buttons have swapped in.
    m_game.advance(2.5s);
    const QStringList rows = {"levelTask", "extraWordTask", "dailyPuzzleTask", "videoTask"};
    for (int task = 0; task < rows.size(); ++task) {
        if (!m_game.isShown(rows[task] + "/Collect"))
            continue;
        const int gift = numberIn(m_game.text(rows[task] + "/CoinText"));
        m_ledger.collect(gift);
        move({{"coins", gift}, {"taskCollected", task}}, Diary::Kind::Reward,
             [&] { m_hands.tap(rows[task] + "/Collect"); });
    }
    m_hands.tap("dailyTaskPanel/close");
    m_game.advance(0.5s);
}

void Bot::buyCoins()
{
    constexpr auto pack = "Pack1";
    m_hands.tap("shop");
    m_game.advance(1s);
    m_game.scrollTo(QString(pack) + "/PriceBg");
    const int coins = numberIn(m_game.text(QString(pack) + "/CoinCount"));
    m_hands.tap(QString(pack) + "/PriceBg");
    const int before = m_game.coins();
    m_ledger.collect(coins);
    doneToday.append("bought");
    move(
        {{"coins", coins}, {"purchase", pack}}, Diary::Kind::Reward, [&] { m_hands.tap("sandboxSheet/buy"); },
        [&] { return m_game.coins() >= before + coins; });
    m_hands.tap("shopPanel/close");
    m_game.advance(0.5s);
}

void Bot::checkLedger()
{
    // Coins may still be in the air.
    for (Seconds waited{}; m_game.coins() < m_ledger.coins() && waited < 5s; waited += GameDriver::frameTime)
        m_game.step();
    const int score = progress().score();
    if (m_game.coins() != m_ledger.coins() || score != m_ledger.score()) {
        m_hands.giveUp(QString("the game has %1 coins and %2 points, the ledger %3 and %4")
                           .arg(m_game.coins())
                           .arg(score)
                           .arg(m_ledger.coins())
                           .arg(m_ledger.score()));
    }
}

QList<GridPosition> Bot::hiddenCells(const QList<PuzzleWord>& words)
{
    const QQuickItem& board = m_game.item("board");
    QList<GridPosition> hidden;
    for (const PuzzleWord& word : words) {
        for (const GridPosition place : word.cells()) {
            const GridCellController* cell = cellAt(board, place);
            if (cell && !cell->isLetterShown() && !hidden.contains(place))
                hidden.append(place);
        }
    }
    return hidden;
}
