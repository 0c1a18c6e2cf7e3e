#pragma once

#include "gameplay/level/board_object_pool.h"
#include "gameplay/level/level_rules.h"

/// The crossword grid of the level on the screen. A part of `LevelManager`.
class Board : public GameComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The area in which the cells are laid out.
    SCENE_REF(Node, glg, glg)
    SCENE_REF(BoardObjectPool, pool, pool)
    SCENE_REF(QQmlComponent, coinImage, CoinImage)
    SCENE_VALUE(QColor, darkCellcolor, darkCellcolor, Qt::black)

    /// Starts building the board of the level, and restoring its record onto it.
    void InitializeBoard();
    /// Built and restored, and not cleared since.
    bool isReady() const { return m_isReady; }

    /// Returns every cell to the pool.
    Routine clearGrid();
    /// Lets the cells fall away, from the last to the first.
    Routine clearGridAnimate();

    void setLevelColor();
    bool isDarkLevel() const;

    /// In reading order.
    QList<GridCellController*> cellsOf(const PuzzleWord& word) const;
    /// True from the moment the word is found, before its letters have landed.
    bool isInFoundWord(GridCellController* cell) const;
    double cellSide() const { return m_measures.cellSide; }

protected:
    void wake() override;

private:
    Routine loadGrid();
    Routine setGrid();
    void layOutCells();
    void writeWord(int wordIndex);
    void restoreRegularState();
    void SetDailyPuzzleState();
    void restoreRecord();

    /// By row, then by column.
    QList<QList<GridCellController*>> GridCellObjects;
    GridMeasures m_measures;
    bool m_isReady = false;
};
