/*
 * Loads the regular and daily level assets, runs lists of checks over them and gathers the
 * findings in one report held in `result`. Each Test method calls a function of PuzzleChecks and
 * hands the text it returns to addSection, which appends a section and waits a frame. runTests
 * starts the next check after the one before has finished, then logs the whole report. Some
 * methods work on the lists as last loaded, whereas runTests loads both again first.
 */
#include "tools/validator/puzzle_tester.h"

#include "core/progress/level_files.h"
#include "platform/assets.h"
#include "platform/platform.h"
#include "tools/words/dictionary_gaps.h"
#include "tools/words/word_lists.h"
#include "tools/workshop/data_files.h"
#include "tools/workshop/job_progress.h"

// Replaces both lists, so references to their earlier elements do not survive a call.
void PuzzleTester::LoadAllpuzzles()
{
    AllPuzzles = readLevelAssets(platform().assets->records(LevelFiles::regularFolder));
    DailyPuzzles = readLevelAssets(platform().assets->records(LevelFiles::dailyFolder));
    Log::info(QString("Game data has %1 puzzles").arg(AllPuzzles.size()));
    Log::info(QString("Daily  has %1 puzzles").arg(DailyPuzzles.size()));
}

void PuzzleTester::testMetaData()
{
    // Works on the levels already in memory. The log line relies on run() entering the routine at
    // once, since addSection stores its section before its first wait.
    setResult({});
    run(TestPuzzlesMetaData(AllPuzzles));
    Log::info(result());
}

void PuzzleTester::PuzzleMetaDataInfos()
{
    Log::info("Start...");
    QString titles;
    QString colours;
    // Steps from section to section and reads the first puzzle of each. With sections of 9 and
    // cities of 54, positions 0, 9 and so on to 45 share a line, and 54 starts the next city.
    for (int position = 0; position < AllPuzzles.size(); position += puzzlesPerSection) {
        const Puzzle& puzzle = AllPuzzles[position].puzzle;
        if (position % puzzlesPerCity == 0) {
            titles += '\n' + puzzle.puzzleUpperDisplay + '\n';
            colours += '\n';
        }
        titles += ',' + puzzle.sectionTitle();
        colours += ',' + puzzle.LevelColor;
    }
    DataFiles::finishWith("PuzzleMetaDataInfos.txt", titles + colours);
}

void PuzzleTester::printShownBoard()
{
    const Puzzle puzzle = screen->puzzle ? *screen->puzzle : Puzzle();
    // This check must come before coverageBoard, which needs every word to lie on the board. With
    // no puzzle on the screen, an empty one is tested here.
    if (const QString flaw = LevelFiles::whyUnplayable(puzzle); !flaw.isEmpty())
        return Log::error("The shown puzzle is malformed: " + flaw);
    PuzzleChecks::printboard(PuzzleChecks::coverageBoard(puzzle), puzzle);
}

void PuzzleTester::PrintAllPuzlesWords(const QString& fileName, const LevelAssets& list)
{
    Log::info("Start...");
    DataFiles::finishWith(fileName, wordListText(puzzlesOf(list)));
}

Routine PuzzleTester::RunAllTests(const LevelAssets* list)
{
    // The order of the checks is the order of the sections in the report.
    return runTests(list,
                    {&PuzzleTester::TestDuplicatePuzzles, &PuzzleTester::TestDuplicateWords,
                     &PuzzleTester::TestIsFoundTrueWords, &PuzzleTester::TestWordContainsControlCharcter,
                     &PuzzleTester::TestGererateGivenLetters, &PuzzleTester::TestDictionary,
                     &PuzzleTester::TestPuzzlesOverlapLetter, &PuzzleTester::TestPuzzlesIndependentLetter,
                     &PuzzleTester::TestPuzzlesBonusWord, &PuzzleTester::TestPuzzleIndependentParts,
                     &PuzzleTester::TestPuzzlesMetaData});
}

Routine PuzzleTester::RunAllTestsForDailyPuzzle(const LevelAssets* list)
{
    // Leaves out the bonus word and metadata checks, which read the regular levels.
    return runTests(list,
                    {&PuzzleTester::TestDuplicatePuzzles, &PuzzleTester::TestDuplicateWords,
                     &PuzzleTester::TestIsFoundTrueWords, &PuzzleTester::TestWordContainsControlCharcter,
                     &PuzzleTester::TestPuzzlesOverlapLetter, &PuzzleTester::TestGererateGivenLetters,
                     &PuzzleTester::TestDictionary, &PuzzleTester::TestPuzzlesIndependentLetter,
                     &PuzzleTester::TestPuzzleIndependentParts});
}

// `tests` is taken by value because the routine outlives the caller's temporary list. `list` must
// point to a member that outlives the first lines, as it is read only after loading.
Routine PuzzleTester::runTests(const LevelAssets* list, QList<Test> tests)
{
    LoadAllpuzzles();
    // Copied after the reload, so that the checks see fresh levels, and kept in the routine so
    // that a reload during a wait cannot change what `given` holds.
    const LevelAssets given = *list;
    Log::info("Test Starts...");
    setResult({});
    Job job("Checking the levels", tests.size());
    for (const Test test : std::as_const(tests)) {
        const RoutineHandle check = run((this->*test)(given));
        // Waiting here keeps the sections in list order and spreads the checks over frames.
        co_await check.finished();
        job.advance();
    }
    Log::info(result());
    Log::info("Test End...");
}

// The strings are taken by value because the Test methods return while this routine may still be
// waiting.
Routine PuzzleTester::addSection(QString title, QString findings)
{
    setResult(result() + "<<<<<<<<<<<< " + title + " >>>>>>>>>>>>\n" +
              (findings.isEmpty() ? QString("============== PASSED ==============\n") : findings));
    co_await nextFrame();
}

Routine PuzzleTester::TestDuplicatePuzzles(const LevelAssets& given)
{
    // The findings are worked out before addSection is entered, so `given` need not outlive this
    // call. The other Test methods work the same way.
    return addSection("Test Duplicate Puzzles", PuzzleChecks::duplicatePuzzles(given));
}

Routine PuzzleTester::TestDuplicateWords(const LevelAssets& given)
{
    return addSection("Test Duplicate Words", PuzzleChecks::duplicateWords(given));
}

Routine PuzzleTester::TestIsFoundTrueWords(const LevelAssets& given)
{
    return addSection("Test Found True Words", PuzzleChecks::foundWords(given));
}

Routine PuzzleTester::TestWordContainsControlCharcter(const LevelAssets& given)
{
    return addSection("Test Word Contains Invalid Charcter", PuzzleChecks::invalidCharacters(given));
}

Routine PuzzleTester::TestGererateGivenLetters(const LevelAssets& given)
{
    return addSection("Test Generate Given Letters", PuzzleChecks::givenLetters(given));
}

Routine PuzzleTester::TestDictionary(const LevelAssets& given)
{
    const auto keys = readDictionaryKeys();
    // An unreadable dictionary becomes a finding, so the section cannot show as passed.
    return addSection("Test Dictionary",
                      keys ? PuzzleChecks::dictionary(given, *keys) : "the dictionary cannot be read\n");
}

Routine PuzzleTester::TestPuzzlesIndependentLetter(const LevelAssets& given)
{
    return addSection("Test Independent Letter", PuzzleChecks::independentLetters(given));
}

Routine PuzzleTester::TestPuzzleIndependentParts(const LevelAssets& given)
{
    return addSection("Test Puzzle Indepnedent Parts", PuzzleChecks::independentParts(given));
}

Routine PuzzleTester::TestPuzzlesOverlapLetter(const LevelAssets&)
{
    return addSection("Test Overlap Letter", PuzzleChecks::overlapLetters(AllPuzzles));
}

Routine PuzzleTester::TestPuzzlesBonusWord(const LevelAssets&)
{
    return addSection("Test Bonus Word", PuzzleChecks::bonusWords(AllPuzzles));
}

Routine PuzzleTester::TestPuzzlesMetaData(const LevelAssets&)
{
    return addSection("Test Puzzle's MetaData", PuzzleChecks::metaData(AllPuzzles));
}
