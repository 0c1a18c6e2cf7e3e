#pragma once

#include "core/progress/puzzle.h"
#include "engine/game_component.h"
#include "engine/radial_layout.h"
#include "ui/button_node.h"

#include <QQmlComponent>

/// A puzzle of the opened section: its wheel in small, or a lock. `color` fills it, `text` is its number.
class PuzzleButton : public ButtonNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Node, lockImage, lockImage)
    SCENE_REF(RadialLayout, radialLayout, radialLayout)
    SCENE_REF(QQmlComponent, letterPrefab, letterPrefab)
    /// The colour of the frontier's button.
    SCENE_VALUE(QColor, lastPuzzleBg, lastPuzzleBg, {})

public:
    VIEW_STATE(bool, solved, setSolved, false)

    using ButtonNode::ButtonNode;

    void ClearRadialLayout();
    /// The button pops in after the delay.
    void setUp(const Puzzle& p, Seconds delay) { startRoutine(this, popIn(p, delay)); }
    Q_INVOKABLE void OpenPuzzle();

private:
    Routine popIn(Puzzle puzzle, Seconds delay);
    void SetRadialLayout(const QString& letters);

    /// The puzzle's place in the regular list.
    int Index = 0;
};
