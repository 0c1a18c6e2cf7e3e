#pragma once

#include "engine/game_component.h"
#include "ui/button_node.h"

/// A box of the daily gift, with the lid that turns on its hinge. `DailyGiftBox` is its look.
class GiftBoxNode : public ButtonNode {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Node, lid, kapak)

    using ButtonNode::ButtonNode;
};
