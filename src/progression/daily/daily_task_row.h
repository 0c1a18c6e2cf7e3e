#pragma once

#include "engine/game_component.h"
#include "ui/button_node.h"
#include "ui/meter_node.h"

/// One task's row of the task panel. `TaskRow` is its look.
class DailyTaskRow : public Node {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(ButtonNode, collectButton, Collect)
    SCENE_REF(ButtonNode, playButton, Play)
    SCENE_REF(Node, coinIcon, CoinIcon)
    SCENE_REF(TextNode, coinText, CoinText)
    SCENE_REF(QQuickItem, sparkles, PS)
    SCENE_REF(Node, finish, Finish)
    SCENE_REF(MeterNode, slider, slider)
    SCENE_REF(TextNode, sliderText, SliderText)

public:
    VIEW_STATE(int, target, setTarget, 1)

    using Node::Node;

    /// Starts the row afresh, as that of a task which is still under way.
    void showProgress(int count, int target, int gift);
    /// Swaps the play button for the collect button.
    void offerGift();
    void showCollected();
    /// The same, with the mark growing in.
    void celebrateCollected();

    /// Keeps the play button from being pressed again for a moment.
    void restPlayButton();

private:
    Routine swapButtons();
};
