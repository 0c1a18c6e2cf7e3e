#pragma once

#include "tools/importer/json_level_list.h"
#include "tools/validator/puzzle_tester.h"

namespace LevelImporter {

/// Moves levels between JSON level lists and the records in memory. What an import builds becomes a new
/// authoring list, whose files are numbered from the start index; the other operations use the chosen list.
class LevelImporter : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(AuthoringLists, lists, lists)
    SCENE_REF(LevelCreatorUI, screen, screen)
    SCENE_REF(PuzzleTester, tester, tester)

    SCENE_REF(QQuickItem, fileNameInputField, fileNameInputField)
    SCENE_REF(QQuickItem, startIndexInputField, startIndexInputField)
    SCENE_REF(QQuickItem, puzzelNamesInputField, puzzelNamesInputField)
    SCENE_REF(QQuickItem, puzzleColorsInputField, puzzleColorsInputField)
    SCENE_REF(QQuickItem, puzzleLevelNameInputField, puzzleLevelNameInputField)
    SCENE_REF(QQuickItem, puzzleUpperLevelInputField, puzzleUpperLevelInputField)
    SCENE_REF(QQuickItem, puzzleUpperLeveDispayInputField, puzzleUpperLeveDispayInputField)
    SCENE_REF(QQuickItem, singlePuzzleWordsInput, SinglePuzzleWordsInput)
    SCENE_REF(QQuickItem, dictionaryFileName, DictionaryFileName)
    SCENE_REF(QQuickItem, newFileInputField, NewFileInputField)
    SCENE_REF(QQuickItem, infoText, infoText)
    SCENE_REF(QQuickItem, newInfoText, NewInfoText)
    /// Beside the buttons of the dictionary reports, which would otherwise answer in another group's label.
    SCENE_REF(QQuickItem, dictionaryInfoText, dictionaryInfoText)

public:
    /// The number that the next exported puzzle gets.
    VIEW_STATE(int, puzzleStartNo, setPuzzleStartNo, 1)
    VIEW_STATE(int, filenameForExport, setFilenameForExport, 1)

    /// New levels, named from the inputs.
    Q_INVOKABLE void Import();
    /// The same, with everything in one text file of seven lines.
    Q_INVOKABLE void NewImport();
    /// From a text file of two lines. Each puzzle borrows the names of a random regular level.
    Q_INVOKABLE void CreateDailyPuzzles();
    /// Replaces the grid and letters of the puzzle on the authoring screen.
    Q_INVOKABLE void ImportOnlyPuzzleWords();
    /// The same for each record of the list in turn.
    Q_INVOKABLE void ImportOnlyPuzzleWordsMulti();
    Q_INVOKABLE void ExportCityPuzzles();

    /// The words of a file, and of all regular levels, that the dictionary lacks.
    Q_INVOKABLE void FindWordsNotIncludeDict();
    Q_INVOKABLE void FindWordNotIncludeDictionary();

    /// Reads the file into `jsonPuzzles` and says how many it lists.
    Q_INVOKABLE void checkFile();

private:
    struct CityNames {
        QStringList titles;
        QStringList colours;
        QString sectionPrefix;
        QString city;
        QString cityDisplay;
    };

    // Each of these answers false, or nothing, after saying why in the label.
    bool LoadFromDisc(const QString& fileName);
    bool readList(const QString& json, const QString& source, QQuickItem* label);
    std::optional<QStringList> readImportFile(int lineCount);
    bool buildCity(const CityNames& names, int startIndex, QQuickItem* label);

    /// The last list that was read.
    QList<Puzzle> jsonPuzzles;
};

} // namespace LevelImporter
