/*
 * Holds the puzzle lists and tells what lies between neighbours in them. `readAhead` starts the
 * reading on a worker and `SetList` collects it, or reads on the spot if nothing was started.
 * `boundaryAfter` also leaves the names for the level map in two fields.
 */
#include "core/progress/level_catalogue.h"

#include "core/progress/level_files.h"
#include "engine/background_work.h"
#include "platform/assets.h"
#include "platform/platform.h"
#include "platform/startup_error.h"

LevelCatalogue::Lists LevelCatalogue::read()
{
    const auto readFolder = [](const QString& folder) {
        return LevelFiles::read(platform().assets->records(folder), LevelFiles::Demand::Playable);
    };
    return {.regular = readFolder(LevelFiles::regularFolder), .daily = readFolder(LevelFiles::dailyFolder)};
}

void LevelCatalogue::readAhead()
{
    // The worker uses `platform()`, so the assets must be in place before this is called.
    m_reading = inBackground([] { return read(); });
}

void LevelCatalogue::SetList()
{
    // `get` waits for the worker and rethrows its `StartupError` here, on the caller's thread. It
    // also empties the future, so a second `SetList` reads the files afresh.
    Lists lists = m_reading.valid() ? m_reading.get() : read();
    puzzleList = std::move(lists.regular);
    DailyPuzzleList = std::move(lists.daily);
    if (puzzleList.isEmpty())
        throw StartupError(
            QString("the level folder %1 is empty or unreadable").arg(LevelFiles::regularFolder));
}

QList<Puzzle> LevelCatalogue::getPuzzles(const QString& section) const
{
    QList<Puzzle> puzzles;
    std::ranges::copy_if(puzzleList, std::back_inserter(puzzles),
                         [&](const Puzzle& puzzle) { return puzzle.puzzleLevel == section; });
    return puzzles;
}

int LevelCatalogue::getPuzzleIndex(const Puzzle& puzzle) const
{
    // Name and letters together identify a puzzle; if two share both, the first is found.
    const auto found = std::ranges::find_if(puzzleList, [&](const Puzzle& listed) {
        return listed.puzzleName == puzzle.puzzleName && listed.LettersInPuzzle == puzzle.LettersInPuzzle;
    });
    return found == puzzleList.end() ? -1 : int(found - puzzleList.begin());
}

LevelCatalogue::Boundary LevelCatalogue::boundaryAfter(int finishedIndex)
{
    if (finishedIndex < 0)
        return SameSection;
    // The last puzzle has no neighbour to compare with, so this must come before `finishedIndex +
    // 1` is read.
    if (finishedIndex >= puzzleCount() - 1) {
        willOpenUpperLevel = puzzleList.constLast().puzzleUpperLevel;
        return EndOfPuzzles;
    }
    const Puzzle& finished = puzzleList.at(finishedIndex);
    const Puzzle& next = puzzleList.at(finishedIndex + 1);
    if (next.puzzleLevel == finished.puzzleLevel)
        return SameSection;
    // Set for a new section and for a new city alike. `SameSection` leaves both fields as they
    // were, so they mean something only after another result.
    willOpenSubLevel = next.puzzleLevel;
    if (next.puzzleUpperLevel == finished.puzzleUpperLevel)
        return NewSection;
    willOpenUpperLevel = finished.puzzleUpperLevel;
    return NewCity;
}
