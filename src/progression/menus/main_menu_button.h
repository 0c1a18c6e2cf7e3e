#pragma once

#include "engine/game_component.h"
#include "ui/button_node.h"

/// A section on the level map: locked, in play or finished. It celebrates when it has just been reached.
class MainMenuButton : public ButtonNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Node, bgImage, bgImage)
    SCENE_REF(Node, lockImage, lockImage)
    SCENE_REF(TextNode, percentageText, percentageText)

public:
    /// The `puzzleLevel` of its section.
    VIEW_STATE(QString, puzzleLevelName, setPuzzleLevelName, {})
    /// The share of the section's puzzles that are solved.
    VIEW_STATE(double, per, setPer, 0)

    using ButtonNode::ButtonNode;

    /// Starts the show routine. The button takes taps once that has ended, unless it is locked.
    void appear() { startRoutine(this, showProgress()); }
    Q_INVOKABLE void HandleClick();

private:
    void setPercentage();
    Routine showProgress();
    Routine unlock();
    void showPicture();

    bool locked = false;
    /// The section holds the frontier.
    bool isTextShown = false;
};
