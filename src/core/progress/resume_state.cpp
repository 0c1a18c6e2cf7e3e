/*
 * Moves the progress of the level in play between this object's lists, the game behind coreLinks()
 * and the stored PuzzleRecord. Saving collects the found words from the board and adds the hints
 * held here; restoring goes the other way, and resets when the record cannot be used. The board's
 * puzzle type at the time of the call picks the record, and quota puzzles are neither saved nor
 * restored.
 */
#include "core/progress/resume_state.h"

#include "core/core_links.h"
#include "core/progress/game_data_controller.h"
#include "platform/preferences.h"

namespace {
constexpr auto stampCountKey = "DailyPuzzleCathcedStampsCount";

QString nameOf(PuzzleType type)
{
    // Indexed by the enum's value, so the names must stay in the order of PuzzleType; at() throws
    // for a value past the end.
    return std::array{"RegularPuzzle", "DailyPuzzle", "QuotaPuzzle"}.at(size_t(type));
}
} // namespace

void ResumeState::SetPuzzleState()
{
    const Puzzle* level = coreLinks().levelOnBoard();
    if (!level) {
        Log::info("level is null returning");
        return;
    }
    const PuzzleType type = coreLinks().puzzleType();
    if (type == PuzzleType::QuotaPuzzle)
        return;

    // Rebuilt from the board at each save; without the clear, a second save would list the same
    // words twice.
    foundPuzzleWordIndexes.clear();
    for (int word = 0; word < level->PuzzleWords.size(); ++word) {
        if (level->PuzzleWords[word].isFound)
            foundPuzzleWordIndexes.append(word);
    }
    // Not -1 even when every regular puzzle is finished, or a daily record would seem not to be there.
    PuzzleIndexToSave = std::max<int>(progress().currentPuzzleIndex(), 0);
    PuzzleRecord record{PuzzleIndexToSave, foundPuzzleWordIndexes, HintWordIndexes, HintWordCharcterIndexes,
                        coreLinks().foundExtraWords()};
    if (type == PuzzleType::DailyPuzzle) {
        const DailyProgress daily = coreLinks().dailyProgress();
        // The record was filled with the regular index, but a daily record is checked against
        // DailyPuzzleList and needs the index in that list.
        record.puzzleIndex = daily.puzzleIndex;
        preferences().setInt(stampCountKey, daily.stampCount);
        Log::info(QString("set puzzle index to save %1 %2:").arg(PuzzleIndexToSave).arg(daily.stampCount));
    }
    record.write(type);
}

void ResumeState::GetPuzzleState()
{
    const PuzzleType type = coreLinks().puzzleType();
    if (type == PuzzleType::QuotaPuzzle)
        return;
    const bool isDaily = type == PuzzleType::DailyPuzzle;
    const auto record =
        PuzzleRecord::read(type, isDaily ? progress().DailyPuzzleList : progress().puzzleList);
    if (!record) {
        // No record is the normal case and stays quiet. An index other than none after a failed
        // read means the entries do not fit the level.
        if (PuzzleRecord::savedIndex(type) != PuzzleRecord::none)
            Log::warning("The record of the level in progress is damaged, so the level starts afresh");
        // Also overwrites the stored record, so the next read finds none and does not warn again.
        ResetPuzzleState();
        Log::info("setpuzzle state return -1");
        return;
    }

    PuzzleIndexToSave = record->puzzleIndex;
    // The stamp count is not part of PuzzleRecord, so it comes from its own key.
    if (isDaily)
        coreLinks().restoreDailyProgress({record->puzzleIndex, preferences().getInt(stampCountKey)});
    else
        progress().setCurrentPuzzleIndex(record->puzzleIndex);
    foundPuzzleWordIndexes = record->foundWords;
    HintWordIndexes = record->hintWords;
    HintWordCharcterIndexes = record->hintLetters;
    coreLinks().foundExtraWords() = record->extraWords;
}

void ResumeState::GetSavedPuzzleIndexToSave()
{
    const PuzzleType type = coreLinks().puzzleType();
    // For a quota puzzle, PuzzleIndexToSave keeps the value it had.
    if (type != PuzzleType::QuotaPuzzle)
        PuzzleIndexToSave = PuzzleRecord::savedIndex(type);
    Log::info(QString("%1   %2 ").arg(PuzzleIndexToSave).arg(nameOf(type)));
}

void ResumeState::ResetPuzzleState()
{
    forgetPuzzleState();
    clear(coreLinks().puzzleType());
}

void ResumeState::ResetDailyPuzzleState()
{
    // The day can change under a regular level, whose hints are not the daily puzzle's to clear.
    if (coreLinks().puzzleType() == PuzzleType::DailyPuzzle)
        forgetPuzzleState();
    // The stored daily record is cleared whichever level is on the board.
    clear(PuzzleType::DailyPuzzle);
}

void ResumeState::forgetPuzzleState()
{
    *this = {};
}

void ResumeState::clear(PuzzleType type)
{
    // A default record has the index none, which is how savedIndex later tells that nothing is
    // stored. The stamp count stays as it was.
    PuzzleRecord().write(type);
}
