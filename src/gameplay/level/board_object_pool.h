#pragma once

#include "engine/game_component.h"
#include "gameplay/level/grid_cell_controller.h"

#include <QQmlComponent>

/// Keeps the board's cells between levels, so that opening one makes none.
class BoardObjectPool : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQmlComponent, prefab, m_prefab)
    /// The hidden parent of the cells that are not in use.
    SCENE_REF(QQuickItem, shelf, m_shelf)

public:
    /// Of an empty cell on an ordinary section.
    SCENE_VALUE(QColor, defautlColor, defautlColor, Qt::white)

    GridCellController* GetObject();
    /// Destroys an object that this pool did not make.
    void ReturnObject(QQuickItem* object);

protected:
    void start() override;

private:
    GridCellController* make();

    QList<GridCellController*> inactiveInstances;
};
