/*
 * Carries out the three hints: chooses or receives cells, records them as bought, shows their
 * letters, then finds and celebrates the words they complete. Recording comes before showing, so
 * the purchase does not depend on the animation finishing. The multi-letter hint buys all its
 * letters at once and keeps those not yet on screen in `m_toShow`, which the search for hidden
 * cells leaves out. Swipes may go on during the waits, so the routines look at cells and words
 * again after them.
 */
#include "gameplay/hints/hint_reveal.h"

#include "core/progress/game_data_controller.h"
#include "core/services/remote_config_controller.h"
#include "core/services/sound_manager.h"
#include "engine/random.h"
#include "gameplay/hints/multi_hint_controller.h"
#include "gameplay/hints/pick_up_hint_controller.h"
#include "gameplay/hints/random_hint_controller.h"
#include "gameplay/level/board.h"
#include "gameplay/level/gameplay_buttons.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/word_check.h"
#include "gameplay/level/word_effects.h"
#include "progression/daily/daily_puzzle_controller.h"

#include <QScopeGuard>

namespace {
void sendEvents(const QString& click, const QString& total, const QString& perLevel)
{
    RemoteConfigController::SendFirebaseData(click);
    RemoteConfigController::SendFirebaseData(total);
    LevelManager::sendLevelEvent(perLevel);
}

void praise(int word)
{
    levelManager().runInLevel(levelManager().effects->DecideCelebrate(word));
}

/// Marks a completed word found and praises it. False when something else has found it first.
bool findAndPraise(int word)
{
    // `markFound` decides who celebrates: a word that a swipe has marked meanwhile is not praised
    // again.
    if (!levelManager().wordCheck->markFound(word))
        return false;
    praise(word);
    return true;
}

// Keeps the first of each cell, in order. Without this a cell shared by two crossing words could
// be drawn twice, and one of the bought letters would be wasted.
QList<GridCellController*> withoutRepeats(const QList<GridCellController*>& cells)
{
    QList<GridCellController*> distinct;
    for (GridCellController* cell : cells) {
        if (!distinct.contains(cell))
            distinct.append(cell);
    }
    return distinct;
}
} // namespace

// Goes word by word, so a cell where two unfound words cross is listed twice.
QList<GridCellController*> HintReveal::FindAllAvailableCellForPickUpBooster() const
{
    QList<GridCellController*> hidden;
    for (const PuzzleWord& word : std::as_const(levelManager().level->PuzzleWords)) {
        if (!word.isFound)
            hidden += levelManager().board->cellsOf(word);
    }
    // Nor those that a multi-letter hint has bought and is still to show.
    hidden.removeIf([this](GridCellController* cell) {
        return cell->isLetterShown() ||
               std::ranges::find(m_toShow, cell, &BoughtLetter::cell) != m_toShow.end();
    });
    return hidden;
}

bool HintReveal::reveal(GridCellController* cell, HintController& hint)
{
    record({cell}, hint);
    return show(cell);
}

void HintReveal::record(const QList<GridCellController*>& cells, HintController& hint)
{
    for (const GridCellController* cell : cells) {
        // The two lists run in parallel: entries at the same position name one cell, so they must
        // grow together.
        progress().HintWordIndexes.append(cell->wordIndex);
        progress().HintWordCharcterIndexes.append(cell->charIndex);
    }
    levelManager().saveProgress();
    hint.noteRevealed();
}

QList<int> HintReveal::findWordsCompletedBy(const QList<GridCellController*>& bought)
{
    WordCheck& check = *levelManager().wordCheck;
    QList<int> completed = check.CheckCompletedWordAfterHint(bought);
    // The filter also does the marking: `markFound` runs for each word, and those it refuses drop
    // out. What is left was found by this purchase and is the caller's to praise.
    completed.removeIf([&check](int word) { return !check.markFound(word); });
    if (check.CheckGameOver())
        levelManager().payForLevel();
    return completed;
}

bool HintReveal::show(GridCellController* cell)
{
    sound().PlaySoundFx("hintletterappear");
    tween::pulse(cell, 1.2, 0.1s);
    cell->showHintLetter();
    // A coin or a stamp is lost to a hint, unless its word has been found and it is about to fly.
    if (!cell->earnedCoin)
        removeFromCell(cell->coin);
    // True when a stamp was taken off. In a found word the stamp is left alone and the answer is
    // false.
    return !levelManager().board->isInFoundWord(cell) && removeFromCell(cell->plane);
}

Routine HintReveal::PopulateHint()
{
    RandomHintController& hint = *RandomHintController::instance;
    hint.button->setEnabled(false);
    co_await nextFrame();

    const QList<GridCellController*> candidates = FindAllAvailableCellForPickUpBooster();
    if (candidates.isEmpty()) {
        // With no hidden cell the use ends before anything is recorded, so it costs nothing.
        hint.cancelUse();
    } else {
        if (reveal(Random::pick(candidates), hint))
            dailyStamps().SetNextPlane();
        co_await levelManager().wordCheck->completeShownWords();
        co_await hint.setCurrentCreditForRandomHint();
    }
    hint.button->setEnabled(true);
    sendEvents("ce_booster_hint_click", "c_booster_lamp_total", "c_booster_lamp_");
}

Routine HintReveal::PopulateMultiHint()
{
    MultiHintController& hint = *MultiHintController::instance;
    WordCheck& check = *levelManager().wordCheck;
    hint.button->setEnabled(false);
    co_await nextFrame();

    // The letters are the player's at once, saved together with their price and with all that they bring:
    // the words that they complete and, when those solve the level, its end. Then they appear one by one.
    QList<GridCellController*> candidates = withoutRepeats(FindAllAvailableCellForPickUpBooster());
    QList<GridCellController*> drawn;
    // Taking a cell out of the candidates keeps it from being drawn again. When fewer cells are
    // hidden than the hint opens, it draws them all.
    while (drawn.size() < MultiHintController::OpenCellCount && !candidates.isEmpty())
        drawn.append(candidates.takeAt(Random::indexIn(candidates)));
    if (!drawn.isEmpty())
        record(drawn, hint);
    // Runs also when the routine is destroyed during a wait, so coins and stamps already detached
    // from their cells do not stay behind.
    const auto shown = qScopeGuard([this] {
        for (BoughtLetter& letter : m_toShow) {
            removeFromCell(letter.coin);
            removeFromCell(letter.stamp);
        }
        m_toShow.clear();
    });
    // What `show` would take off the cells is the hint's from now on, so that the words found here pay no
    // coin and catch no stamp for them.
    for (GridCellController* cell : std::as_const(drawn)) {
        // Asked before `findWordsCompletedBy` marks words as found. Asked later, it would spare
        // the stamps in words that this very purchase completes.
        const bool keepsStamp = levelManager().board->isInFoundWord(cell);
        m_toShow.append({cell, cell->earnedCoin ? nullptr : std::exchange(cell->coin, nullptr),
                         keepsStamp ? nullptr : std::exchange(cell->plane, nullptr)});
    }
    const QList<int> bought = findWordsCompletedBy(drawn);

    bool tookStamp = false;
    for (GridCellController* cell : std::as_const(drawn)) {
        // `m_toShow` was filled in the order of `drawn`, so its first entry belongs to this cell.
        // Once taken out, the letter no longer counts as waiting.
        BoughtLetter letter = m_toShow.takeFirst();
        removeFromCell(letter.coin);
        tookStamp |= removeFromCell(letter.stamp);
        // A swipe may have shown it meanwhile.
        if (!cell->isLetterShown())
            tookStamp |= show(cell);
        co_await wait(0.18s);
    }

    // And those that swipes have completed with them meanwhile.
    QList<int> completed = bought + check.CheckCompletedWordAfterHint();
    std::ranges::sort(completed);
    for (const int word : std::as_const(completed)) {
        // Bought words were marked before the letters appeared, so `findAndPraise` would refuse
        // them; they need just the praise.
        if (bought.contains(word))
            praise(word);
        else if (!findAndPraise(word))
            continue;
        co_await check.PopulateWordInPuzzleAfterHint(word);
    }
    // Waits until the words have played, though a level solved by the purchase itself was already
    // paid for in `findWordsCompletedBy`.
    check.endLevelIfSolved();
    co_await hint.setCurrentCreditForMultiHint();
    // One call, however many stamps the letters took.
    if (tookStamp)
        dailyStamps().SetNextPlane();
    hint.button->setEnabled(true);
    sendEvents("ce_booster_multi_click", "c_booster_multihint_total", "c_booster_multihint_");
}

Routine HintReveal::PopulatePickUpHint(GridCellController* cell)
{
    PickUpHintController& hint = *PickUpHintController::instance;
    WordCheck& check = *levelManager().wordCheck;
    const bool tookStamp = reveal(cell, hint);
    // The charge is awaited first, so the words are looked up afterwards and include what was
    // completed during that wait.
    co_await hint.setCurrentCreditForPickUpHint();

    const QList<int> completed = check.CheckCompletedWordAfterHint();
    for (const int word : completed) {
        if (!findAndPraise(word))
            continue;
        // Checked as soon as a word is marked, before its animation is awaited.
        check.endLevelIfSolved();
        co_await check.PopulateWordInPuzzleAfterHint(word);
    }
    if (tookStamp)
        dailyStamps().SetNextPlane();
    sendEvents("ce_booster_pick_click", "c_booster_hammer_total", "c_booster_hammer_");
}

void HintReveal::ShowHint()
{
    // Having exactly the price is enough to go on to the button's own handler.
    if (progress().credit() < tunables().RandomHintCost)
        PopulateNoHint();
    else
        RandomHintController::instance->OnClickRandomHintButton();
}

// Signals the shortage with a sound and a pulse of the shop button. No use is begun, and the shop
// is not opened.
void HintReveal::PopulateNoHint()
{
    sound().PlaySoundFx("nocoin");
    tween::pulse(levelManager().buttons->ShopButton, 1.2, 0.2s);
}
