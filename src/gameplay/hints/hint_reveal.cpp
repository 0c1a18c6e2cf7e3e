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

namespace {
void sendEvents(const QString& click, const QString& total, const QString& perLevel)
{
    RemoteConfigController::SendFirebaseData(click);
    RemoteConfigController::SendFirebaseData(total);
    LevelManager::sendLevelEvent(perLevel);
}

/// Marks a completed word found and praises it. False when something else has found it first.
bool findAndPraise(int word)
{
    LevelManager& manager = levelManager();
    if (!manager.wordCheck->markFound(word))
        return false;
    manager.runInLevel(manager.effects->DecideCelebrate(word));
    return true;
}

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

QList<GridCellController*> HintReveal::FindAllAvailableCellForPickUpBooster() const
{
    QList<GridCellController*> hidden;
    for (const PuzzleWord& word : std::as_const(levelManager().level->PuzzleWords)) {
        if (!word.isFound)
            hidden += levelManager().board->cellsOf(word);
    }
    hidden.removeIf([](const GridCellController* cell) { return cell->isLetterShown(); });
    return hidden;
}

bool HintReveal::reveal(GridCellController* cell, HintController& hint)
{
    progress().HintWordIndexes.append(cell->wordIndex);
    progress().HintWordCharcterIndexes.append(cell->charIndex);
    levelManager().saveProgress();

    hint.noteRevealed();
    sound().PlaySoundFx("hintletterappear");
    tween::pulse(cell, 1.2, 0.1s);
    cell->showHintLetter();
    // A coin or a stamp is lost to a hint, unless its word has been found and it is about to fly.
    if (!cell->earnedCoin)
        removeFromCell(cell->coin);
    return !levelManager().board->isInFoundWord(cell) && removeFromCell(cell->plane);
}

Routine HintReveal::PopulateHint()
{
    RandomHintController& hint = *RandomHintController::instance;
    hint.button->setEnabled(false);
    co_await nextFrame();

    const QList<GridCellController*> candidates = FindAllAvailableCellForPickUpBooster();
    if (candidates.isEmpty()) {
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

    bool tookStamp = false;
    // Drawn afresh each time, since swipes and other hints go on showing letters meanwhile.
    for (int shown = 0; shown < MultiHintController::OpenCellCount; ++shown) {
        const QList<GridCellController*> candidates = withoutRepeats(FindAllAvailableCellForPickUpBooster());
        if (candidates.isEmpty())
            break;
        tookStamp |= reveal(Random::pick(candidates), hint);
        co_await wait(0.18s);
    }

    const QList<int> completed = check.CheckCompletedWordAfterHint();
    for (const int word : completed) {
        if (!findAndPraise(word))
            continue;
        co_await check.PopulateWordInPuzzleAfterHint(word);
        check.endLevelIfSolved();
    }
    co_await hint.setCurrentCreditForMultiHint();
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
    co_await hint.setCurrentCreditForPickUpHint();

    const QList<int> completed = check.CheckCompletedWordAfterHint();
    for (const int word : completed) {
        if (!findAndPraise(word))
            continue;
        check.endLevelIfSolved();
        co_await check.PopulateWordInPuzzleAfterHint(word);
    }
    if (tookStamp)
        dailyStamps().SetNextPlane();
    sendEvents("ce_booster_pick_click", "c_booster_hammer_total", "c_booster_hammer_");
}

void HintReveal::ShowHint()
{
    if (progress().credit() < tunables().RandomHintCost)
        PopulateNoHint();
    else
        RandomHintController::instance->OnClickRandomHintButton();
}

void HintReveal::PopulateNoHint()
{
    sound().PlaySoundFx("nocoin");
    tween::pulse(levelManager().buttons->ShopButton, 1.2, 0.2s);
}
