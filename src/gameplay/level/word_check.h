#pragma once

#include "engine/game_component.h"
#include "gameplay/level/grid_cell_controller.h"

#include <QQmlComponent>

/// Judges a swiped word, and brings found words onto the board. A part of `LevelManager`.
/// Words are named by their index in the level.
class WordCheck : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQmlComponent, highlightImage, highlightImage)

public:
    void LookUpWordInPuzzle(const QString& collected);

    bool CheckGameOver() const;
    /// The words not yet found whose cells all show their letters, counting those of `bought` as shown.
    QList<int> CheckCompletedWordAfterHint(const QList<GridCellController*>& bought = {}) const;

    /// Marks a word found and saves. False when something else has found it first.
    bool markFound(int wordIndex);
    void endLevelIfSolved() const;

    /// Shows a word as found that was completed without a swipe.
    Routine PopulateWordInPuzzleAfterHint(int wordIndex);
    /// Finds and shows, one after the other, the words that crossings and hints have completed.
    Routine completeShownWords();
    /// The same for a level that was left in mid-flight, which may even be solved.
    Routine finishInterruptedWords();

    /// A developer's button: solves the level, a word a second.
    Q_INVOKABLE void GameoverDebug();

private:
    enum class FoundBy { Swipe, Completion };

    void takeGridWord(int wordIndex);
    void takeExtraWord(const QString& word);
    Routine PopulateWordInPuzzle(int wordIndex);
    void fillCell(GridCellController* cell, int letter, FoundBy foundBy);
    static void sendCoinToShop(GridCellController* cell, int letter, FoundBy foundBy);

    Routine CheckLastWord();
    Routine PopulateLastWordInPuzzle(int wordIndex);
    Routine solveWordByWord();
};
