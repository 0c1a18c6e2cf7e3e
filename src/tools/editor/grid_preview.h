#pragma once

#include "core/progress/puzzle.h"
#include "engine/game_component.h"
#include "engine/node.h"

#include <QQmlComponent>

/// Draws a puzzle's grid on the authoring screen, a word a frame.
class GridPreview : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    /// The grid layout, whose own rectangle bounds the preview.
    SCENE_REF(QQuickItem, glg, glg)
    /// Makes an item with the properties `color` and `letter`.
    SCENE_REF(QQmlComponent, gridCellButtonprefab, GridCellButtonprefab)
    SCENE_VALUE(QColor, emptyCell, emptyCell, Qt::gray)
    SCENE_VALUE(QColor, fullCell, fullCell, Qt::white)

public:
    VIEW_STATE(int, columns, setColumns, 1)
    VIEW_STATE(double, cellSize, setCellSize, 0)

    /// A preview that is still being built gives way to the new one.
    void show(const Puzzle& puzzle);
    /// For when the layout's rectangle changes.
    Q_INVOKABLE void fitCells();

private:
    Routine loadGrid(Puzzle puzzle);
    Routine clearGrid();
    Routine setGrid(Puzzle puzzle);
    QSizeF roomPerCell() const;

    RoutineHandle m_loading;
    int m_rows = 1;
};
