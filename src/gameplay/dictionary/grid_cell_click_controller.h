#pragma once

#include "core/services/singletons.h"

#include <QPointF>

class GridCellController;

/// The swipe along a found word, from its first cell, that opens its definition.
class GridCellClickController : public GameComponent, public SingletonBehaviour<GridCellClickController> {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class SwipeDirection { None, Horizontal, Vertical };

    /// Ends the gesture, and opens a definition if it asked for one.
    void HandleSwipe();

    /// The cell on which the gesture began.
    GridCellController* gcc = nullptr;
    QPointF touchPositonStart;
    QPointF touchPositonEnd;

private:
    SwipeDirection Direction() const;

    /// The width of a cell, taken at the first gesture.
    double Resistance = 0;
};
