#pragma once

#include "tools/editor/level_creator_ui.h"
#include "tools/layout/layout_search.h"

/// Runs the layout generator from the authoring screen, a step a frame. A record changes only when all its
/// words have found a place.
class LevelCreator : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(AuthoringLists, lists, lists)
    SCENE_REF(LevelCreatorUI, screen, screen)
    SCENE_REF(QQuickItem, inputField, inputField)
    SCENE_REF(QQuickItem, messageText, messageText)

public:
    /// Lays out each typed line into the record at the same place of the chosen list.
    Q_INVOKABLE void SolvePuzzle();
    /// Lays the puzzle's words out anew, which drops its bonus mark, and hands it back to the screen.
    Routine SolvePuzzleAgain(Record puzzle);
    /// Logs the last board that was finished.
    Q_INVOKABLE void PrintWordBoard() const;

private:
    void start() override;

    Routine PlaceAllWordsToBoard(QStringList wordslist, QList<Record> puzzles);
    void take(const LayoutSearch& search, Puzzle& puzzle);

    WordBoard board;
};
