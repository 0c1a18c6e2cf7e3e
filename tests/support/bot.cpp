#include "support/bot.h"

#include "core/progress/game_data_controller.h"
#include "core/progress/level_files.h"
#include "core/progress/tdk_sozluk.h"
#include "platform/desktop/asset_folders.h"
#include "support/adverts.h"
#include "support/daily_puzzle_player.h"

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

Bot::Bot(GameDriver& game, QDate firstDay) : m_game(game), m_today(firstDay)
{
    const AssetFolders assets({AssetFolders::shippedRoot()});
    m_levels = LevelFiles::read(assets.records(LevelFiles::regularFolder), LevelFiles::Demand::Playable);
    m_dailyPuzzles = LevelFiles::read(assets.records(LevelFiles::dailyFolder), LevelFiles::Demand::Playable);
    const auto dictionary = TDKSozluk::read(assets.find(TDKSozluk::asset));
    for (const DictonaryItem& entry : dictionary.value().items)
        m_dictionary.append(entry.key);
    m_dictionary.removeDuplicates();

    game.usesShippedContent = true;
    game.skipsInterstitials = false;
    game.offersDailyGift = true;
    game.device().setNow({m_today, morning});
    game.start();
    arriveInLevel();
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

    useHintIfDue();
    QList<PuzzleWord> bonusWords = level.PuzzleWords;
    bonusWords.removeIf([](const PuzzleWord& word) { return !word.isBonusWord; });
    m_ledger.findBonusCells(int(hiddenCells(bonusWords).size()));
    if (m_solved % extraWordPeriod == extraWordPeriod - 1)
        findExtraWords(level, 1 + m_solved % 4);

    const bool breaksOff = restartsInLevels && m_solved % restartPeriod == restartPeriod - 1;
    for (qsizetype index = 0; index < level.PuzzleWords.size(); ++index) {
        const PuzzleWord& word = level.PuzzleWords[index];
        if (breaksOff && index == level.PuzzleWords.size() / 2)
            restartInLevel();
        // Crossing words may have spelt it out, and it may have been the last.
        if (hiddenCells({word}).isEmpty())
            continue;
        m_hands.swipe(word.word);
        m_game.advance(pauseAfterWord);
    }
    m_ledger.finishLevel(level);
}

void Bot::leaveFinishPanel()
{
    const bool endsSection = ++m_solved % puzzlesPerSection == 0;
    if (endsSection)
        collect("finishPanel", "collectDouble", Ledger::sectionReward);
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
    m_game.quit();
    m_today = m_today.addDays(1);
    m_hands.whereabouts = m_today.toString(Qt::ISODate);
    m_game.device().setNow({m_today, morning});
    m_game.start();

    m_hands.tap(QString("dailyGiftPanel/box%1").arg(m_today.day() % 3));
    // The one amount that the game draws by lot.
    const int gift = numberIn(m_hands.reach("dailyGiftPanel/collect")->property("text").toString());
    if (!Ledger::isDailyGift(gift))
        m_hands.giveUp(QString("the daily gift is %1 coins").arg(gift));
    collect("dailyGiftPanel", "double", gift);
    checkLedger();
}

void Bot::playDailyPuzzle()
{
    const qsizetype index = m_today.dayOfYear() % m_dailyPuzzles.size();
    const Puzzle& puzzle = m_dailyPuzzles[index];
    m_hands.whereabouts = "The puzzle of " + m_today.toString(Qt::ISODate);
    m_hands.tap("dailyPuzzle");
    arriveInLevel();
    findExtraWords(puzzle, m_today.day() % 3);

    // An idle day now and then, so that days end with every number of stars.
    const int stamps = catchStamps(puzzle, m_today.dayOfYear() % 5 != 0);
    if (const int gift = m_ledger.finishDailyPuzzle(puzzle, m_today, stamps); gift > 0)
        collect("dailyResult", "collectDouble", gift);
    m_hands.tap("dailyResult/continue");
    m_solvedDailyPuzzles.insert(index);
    arriveInLevel();
    checkLedger();
}

int Bot::catchStamps(const Puzzle& puzzle, bool chasesThem)
{
    const QQuickItem& board = m_game.item("board");
    int stamps = 0;
    QList<PuzzleWord> missing = puzzle.PuzzleWords;
    while (!missing.isEmpty()) {
        const GridCellController* stamp = DailyPuzzlePlayer::stampCell(m_game);
        const auto liesUnderStamp = [&](const PuzzleWord& word) {
            return std::ranges::any_of(
                word.cells(), [&](GridPosition place) { return stamp && cellAt(board, place) == stamp; });
        };
        std::ranges::stable_partition(missing,
                                      [&](auto& word) { return liesUnderStamp(word) == chasesThem; });
        const PuzzleWord word = missing.takeFirst();
        stamps += liesUnderStamp(word);
        m_hands.swipe(word.word);
        m_game.advance(landingTime);
        missing.removeIf([&](const PuzzleWord& other) { return hiddenCells({other}).isEmpty(); });
    }
    return stamps;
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
    const int lettersBefore = m_game.shownLetters();
    m_hands.tap(buttons[hint]);
    if (hint == Ledger::PickUpHint)
        m_game.tap(m_game.firstHiddenCell());
    m_game.advance(landingTime);
    if (const int opened = m_game.shownLetters() - lettersBefore;
        opened != (hint == Ledger::MultiHint ? 7 : 1))
        m_hands.giveUp(QString("%1 has opened %2 letters").arg(buttons[hint]).arg(opened));
}

void Bot::findExtraWords(const Puzzle& puzzle, int count)
{
    for (const QString& word : std::as_const(m_dictionary)) {
        if (count == 0)
            return;
        if (word.size() < 3 || !spells(puzzle.LettersInPuzzle, word) ||
            std::ranges::count(puzzle.PuzzleWords, word, &PuzzleWord::word) > 0)
            continue;
        m_hands.swipe(word);
        m_game.advance(pauseAfterWord);
        m_ledger.findExtraWord();
        --count;
    }
}

void Bot::collect(const QString& panel, const QString& doubleButton, int coins)
{
    m_hands.reach(panel + "/collect");
    if (++m_offers % 2 == 0) {
        m_hands.tap(panel + '/' + doubleButton);
        Adverts::finishRewarded(m_game);
        m_ledger.collect(2 * coins);
    } else {
        m_hands.tap(panel + "/collect");
        m_ledger.collect(coins);
    }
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
