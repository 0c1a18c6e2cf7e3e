#pragma once

#include "tools/editor/grid_preview.h"
#include "tools/workshop/authoring_lists.h"

/// The authoring screen: it shows one record of the chosen list and edits it in memory.
class LevelCreatorUI : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(AuthoringLists, lists, lists)
    SCENE_REF(GridPreview, preview, preview)
    SCENE_REF(QQuickItem, infoText, infoText)

public:
    /// The generator is laying the shown puzzle out again.
    VIEW_STATE(bool, trying, setTrying, false)
    /// The shown puzzle's place in the list, or -1.
    VIEW_STATE(int, shownIndex, setShownIndex, -1)
    /// Its names, letters and size, and its words.
    VIEW_STATE(QString, heading, setHeading, {})
    VIEW_STATE(QString, wordList, setWordList, {})

    /// None at first.
    Record puzzle;

    /// With no puzzle set, the list's first is shown.
    Q_INVOKABLE void ShowPuzzle();
    void show(const Record& record);
    Q_INVOKABLE void showEntry(int index) { show(lists->records().value(index)); }
    Q_INVOKABLE void NextPuzzle();

    // In these names "Satir" is a column and "Sutun" a row, the other way round from their Turkish sense.
    Q_INVOKABLE void EnBasaSatirEkle() { resizeBoard(Qt::LeftEdge, 1); }
    Q_INVOKABLE void EnBastanSatirSil() { resizeBoard(Qt::LeftEdge, -1); }
    Q_INVOKABLE void EnBasaSutunEkle() { resizeBoard(Qt::TopEdge, 1); }
    Q_INVOKABLE void EnBastanSutunSil() { resizeBoard(Qt::TopEdge, -1); }
    Q_INVOKABLE void EnSonaSutunEkle() { resizeBoard(Qt::BottomEdge, 1); }
    Q_INVOKABLE void EnSondanSutunSil() { resizeBoard(Qt::BottomEdge, -1); }
    Q_INVOKABLE void EnSonaSatirEkle() { resizeBoard(Qt::RightEdge, 1); }
    Q_INVOKABLE void EnSondanSatirsil() { resizeBoard(Qt::RightEdge, -1); }

    Q_INVOKABLE void SolveAgain();
    /// Shows in how many earlier puzzles of the list each word stands.
    Q_INVOKABLE void PrintPuzlesInfoUI() { PrintPuzlesInfo(); }
    /// Shuffles each wheel of a city's worth of puzzles, and names them as Bangkok.
    Q_INVOKABLE void ShuffleAllPuzlesWordsUI() { run(ShuffleAllPuzlesWords()); }
    /// The same, but it gives them Venice's titles and keeps their sections and colours.
    Q_INVOKABLE void ShuffleAllPuzlesWordsSetTitleAndColorUI()
    {
        run(ShuffleAllPuzlesWordsSetTitleAndColor());
    }

private:
    void start() override;

    void resizeBoard(Qt::Edge edge, int change);
    /// The place of the list's first entry with the shown puzzle's letters, or -1.
    int firstWithSameLetters() const;
    void PrintPuzlesInfo();
    Routine awaitRelayout(Routine relayout);
    Routine ShuffleAllPuzlesWords();
    Routine ShuffleAllPuzlesWordsSetTitleAndColor();
    Routine rewriteCity(void (*rename)(Puzzle&, int position));
};
