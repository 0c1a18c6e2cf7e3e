#pragma once

#include "tools/editor/level_creator_ui.h"
#include "tools/validator/puzzle_checks.h"

/// Checks the level assets, and writes lists of their words and names. It changes no level.
class PuzzleTester : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LevelCreatorUI, screen, screen)

public:
    /// The report of the current run.
    VIEW_STATE(QString, result, setResult, {})

    LevelAssets AllPuzzles;
    LevelAssets DailyPuzzles;

    Q_INVOKABLE void LoadAllpuzzles();

    Q_INVOKABLE void printRegularWords() { PrintAllPuzlesWords("AllPuzzleWords.txt", AllPuzzles); }
    Q_INVOKABLE void printDailyWords() { PrintAllPuzlesWords("DailyPuzzlesWords.txt", DailyPuzzles); }
    Q_INVOKABLE void testRegularLevels() { run(RunAllTests(&AllPuzzles)); }
    Q_INVOKABLE void testDailyPuzzles() { run(RunAllTests(&DailyPuzzles)); }
    Q_INVOKABLE void testDailyPuzzlesBriefly() { run(RunAllTestsForDailyPuzzle(&DailyPuzzles)); }
    Q_INVOKABLE void testMetaData();
    /// Writes the sections' titles and colours, a city a line.
    Q_INVOKABLE void PuzzleMetaDataInfos();
    /// Logs how many words cover each cell of the puzzle on the authoring screen.
    Q_INVOKABLE void printShownBoard();

private:
    using Test = Routine (PuzzleTester::*)(const LevelAssets& given);

    void wake() override { LoadAllpuzzles(); }

    /// A run is given one of the two lists by its address, because it first loads them again.
    Routine RunAllTests(const LevelAssets* list);
    Routine RunAllTestsForDailyPuzzle(const LevelAssets* list);
    Routine runTests(const LevelAssets* list, QList<Test> tests);
    Routine addSection(QString title, QString findings);
    void PrintAllPuzlesWords(const QString& fileName, const LevelAssets& list);

    Routine TestDuplicatePuzzles(const LevelAssets& given);
    Routine TestDuplicateWords(const LevelAssets& given);
    Routine TestIsFoundTrueWords(const LevelAssets& given);
    Routine TestWordContainsControlCharcter(const LevelAssets& given);
    Routine TestGererateGivenLetters(const LevelAssets& given);
    Routine TestDictionary(const LevelAssets& given);
    Routine TestPuzzlesIndependentLetter(const LevelAssets& given);
    Routine TestPuzzleIndependentParts(const LevelAssets& given);
    // These three check the regular levels, whichever list is given.
    Routine TestPuzzlesOverlapLetter(const LevelAssets&);
    Routine TestPuzzlesBonusWord(const LevelAssets&);
    Routine TestPuzzlesMetaData(const LevelAssets&);
};
