/*
 * Lays one stamp at a time into a hidden cell, counts the stamps caught and moves the bar and the
 * stars. SetSlider has to come first, since it sets the word count and the thresholds that the
 * other methods work with. Once a caught stamp has landed, progress is saved and, unless the game
 * is over, the next stamp is laid. The last cell used is remembered, so that a stamp whose word is
 * found already counts before its flight begins.
 */
#include "progression/daily/daily_puzzle_controller.h"

#include "core/progress/game_data_controller.h"
#include "engine/random.h"
#include "engine/spawn.h"
#include "gameplay/level/board.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/word_check.h"

#include <ranges>

namespace {
QList<GridCellController*> hiddenCellsOf(const PuzzleWord& word)
{
    QList<GridCellController*> cells = levelManager().board->cellsOf(word);
    cells.removeIf([](const GridCellController* cell) { return cell->isLetterShown(); });
    return cells;
}

// Begun means that at least one letter shows: a word of five letters with four hidden cells is
// begun, one with five is not.
bool isBegun(const PuzzleWord& word)
{
    return !word.isFound && hiddenCellsOf(word).size() < word.length();
}

/// Not a word whose last letter has just been uncovered, and that has yet to be marked as found.
bool canTakeStamp(const PuzzleWord& word)
{
    return isBegun(word) && !hiddenCellsOf(word).isEmpty();
}
} // namespace

void DailyPuzzleController::SetSlider(const Puzzle& puzzle)
{
    const bool isResumed = progress().PuzzleIndexToSave != PuzzleRecord::none;
    m_wordCount = int(puzzle.PuzzleWords.size());
    m_thresholds = starThresholds(m_wordCount);
    // Cleared before gainedStar is asked below, or a stamp left from the puzzle before could count
    // as one still due.
    m_stampCell = nullptr;
    cathcedStampsCount = isResumed ? std::clamp(cathcedStampsCount, 0, m_wordCount) : 0;

    DailyPuzzleslider->setColor(levelManager().LevelColor);
    fillBar();
    cathcedStampsCountText->setText(isResumed ? QString::number(cathcedStampsCount) : QString());
    for (int i = 0; i < starsPerDay; ++i) {
        StampStar* star = stars()[i];
        star->setOffset({DailyPuzzleslider->width() * m_thresholds[i] / m_wordCount, 0});
        star->reset(m_thresholds[i]);
        if (i < gainedStar())
            star->SetStarForSavedState();
    }
}

void DailyPuzzleController::SetPlaneIntoPuzzle(const Puzzle& puzzle)
{
    m_firstLetter = chooseFirstLetter(puzzle.PuzzleWords, m_firstLetter);
    const PuzzleWord& word = puzzle.PuzzleWords.at(m_firstLetter.indexofword);
    levelManager().board->cellsOf(word).at(m_firstLetter.indexofCharcter)->showHintLetter();

    // Later stamps go into words that show a letter, so a resumed puzzle must not lose this one.
    progress().HintWordIndexes.append(m_firstLetter.indexofword);
    // The two lists grow together: the same position in both gives the word and the letter within
    // it.
    progress().HintWordCharcterIndexes.append(m_firstLetter.indexofCharcter);
    levelManager().saveProgress();

    if (const auto cells = hiddenCellsOf(word); !cells.isEmpty())
        layStampOnOneOf(cells);
}

void DailyPuzzleController::SetNextPlane()
{
    levelManager().runInLevel(layNextStamp());
}

Routine DailyPuzzleController::layNextStamp()
{
    const auto words = std::as_const(levelManager().level->PuzzleWords) | std::views::reverse;
    if (std::ranges::none_of(words, isBegun))
        co_return;
    // Searches from the last word backwards. This can find nothing although a word is begun, when
    // its last letter shows but it is not yet marked as found.
    const auto word = std::ranges::find_if(words, canTakeStamp);
    const auto cells = word == words.end() ? QList<GridCellController*>() : hiddenCellsOf(*word);
    co_await nextFrame();

    if (cells.isEmpty())
        Log::info("random cell yok ya la");
    else if (levelManager().isPlayable())
        layStampOnOneOf(cells);
}

void DailyPuzzleController::layStampOnOneOf(const QList<GridCellController*>& cells)
{
    m_stampCell = Random::pick(cells);
    m_stampCell->setScale(1);
    m_stampCell->plane = spawn(PlaneImage, m_stampCell);
}

int DailyPuzzleController::earnedStamps() const
{
    // With three stamps caught and the word of the fourth found, the answer is four even before
    // the fourth takes off.
    const bool isOneDue =
        m_stampCell && m_stampCell->plane && levelManager().board->isInFoundWord(m_stampCell);
    return cathcedStampsCount + (isOneDue ? 1 : 0);
}

Routine DailyPuzzleController::AnimatePlaneSetNext(GridCellController* cell)
{
    constexpr Seconds flight = 0.35s;
    // The count rises and the stamp leaves its cell before the first wait, so earnedStamps does
    // not count it twice.
    ++cathcedStampsCount;

    // A copy flies, since the one on the cell is bound to the cell's measures.
    Node* stamp =
        spawn(PlaneImage, DailyPuzzlesliderContainer, {{"objectName", "flyingStamp"}, {"liesOnCell", false}});
    stamp->setSize(cell->plane->size());
    stamp->setCanvasPosition(cell->plane->canvasPosition());
    const double landedScale = DailyPuzzleslider->height() / 2 / stamp->height();
    removeFromCell(cell->plane);
    tween::scale(stamp, landedScale, 0.5s);
    tween::moveTo(stamp, cathcedStampsCountText, flight);
    // The copy goes after 0.55 s, when both tweens are over: the move takes 0.35 s and the scaling
    // 0.5 s.
    callAfter(stamp, flight + 0.2s, [stamp] { destroyItem(stamp); });
    co_await wait(flight);

    LevelManager& manager = levelManager();
    manager.saveProgress();
    fillBar();
    manager.runInLevel(UpdateSlider());
    if (!manager.wordCheck->CheckGameOver())
        SetNextPlane();
}

Routine DailyPuzzleController::UpdateSlider()
{
    co_await nextFrame();
    cathcedStampsCountText->setText(QString::number(cathcedStampsCount));
    tween::cancel(cathcedStampsCountText);
    tween::pulse(cathcedStampsCountText, 1.4, 0.25s);
    for (int i = 0; i < starsFor(cathcedStampsCount, m_thresholds); ++i) {
        if (!stars()[i]->isLit())
            stars()[i]->PopulatePhase();
    }
}

void DailyPuzzleController::fillBar()
{
    // Without the cast, three stamps of ten words would give 0 instead of 0.3.
    DailyPuzzleslider->setValue(double(cathcedStampsCount) / m_wordCount);
}
