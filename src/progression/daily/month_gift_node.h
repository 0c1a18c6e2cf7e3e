#pragma once

#include "ui/text_node.h"

/// A gift box on the month bar. Its text is the coins in it.
class MonthGiftNode : public TextNode {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The stars that it takes.
    VIEW_STATE(int, threshold, setThreshold, 0)
    VIEW_STATE(bool, isReached, setReached, false)

    using TextNode::TextNode;
};
