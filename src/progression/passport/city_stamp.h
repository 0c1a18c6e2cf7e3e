#pragma once

#include "engine/game_component.h"
#include "ui/text_node.h"

/// A city's place on a page of the passport. Its `text` is the city's name.
class CityStamp : public TextNode {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The stamp itself, at scale 0 until it is earned. Its text is the date.
    SCENE_REF(TextNode, imprint, imprint)

    using TextNode::TextNode;
};
