#pragma once

#include "engine/game_component.h"
#include "engine/node.h"

#include <QPointer>

class GridCellController;
class HintController;

/// Reveals letters for the three hints, completes the words that they fill, and has the hint charged.
/// A part of `LevelManager`.
class HintReveal : public GameComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The hidden cells of the words not yet found. A crossing is listed once for each of its words.
    QList<GridCellController*> FindAllAvailableCellForPickUpBooster() const;

    Routine PopulateHint();
    Routine PopulateMultiHint();
    Routine PopulatePickUpHint(GridCellController* cell);

    /// The random-letter reveal, or the no-coin cue when the balance does not cover it.
    void ShowHint();

private:
    /// A letter that a multi-letter hint has bought, with the coin and the stamp that it has taken off its
    /// cell. They stay in sight until the letter appears.
    struct BoughtLetter {
        GridCellController* cell = nullptr;
        QPointer<Node> coin;
        QPointer<Node> stamp;
    };

    /// Tells whether it has taken the daily puzzle's stamp off the cell.
    static bool reveal(GridCellController* cell, HintController& hint);
    /// Finds the words that these letters and those on the board complete, and pays the level's end when
    /// they solve it, so that all of it is saved with the letters. Only `GameOver` is left to show it.
    static QList<int> findWordsCompletedBy(const QList<GridCellController*>& bought);
    /// Writes the letters into the record of the level, and has the hint charged for them.
    static void record(const QList<GridCellController*>& cells, HintController& hint);
    /// Shows a recorded letter. Tells whether it has taken the daily puzzle's stamp off the cell.
    static bool show(GridCellController* cell);
    static void PopulateNoHint();

    /// The letters that a multi-letter hint has bought and not shown yet, which no other hint may take.
    QList<BoughtLetter> m_toShow;
};
