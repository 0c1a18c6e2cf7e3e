#pragma once

#include "engine/game_component.h"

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
    /// Tells whether it has taken the daily puzzle's stamp off the cell.
    static bool reveal(GridCellController* cell, HintController& hint);
    /// Writes the letters into the record of the level, and has the hint charged for them.
    static void record(const QList<GridCellController*>& cells, HintController& hint);
    /// Shows a recorded letter. Tells whether it has taken the daily puzzle's stamp off the cell.
    static bool show(GridCellController* cell);
    static void PopulateNoHint();

    /// The cells that a multi-letter hint has bought and not shown yet, which no other hint may take.
    QList<GridCellController*> m_toShow;
};
