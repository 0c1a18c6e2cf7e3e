#pragma once

#include "ui/button_node.h"

/// A hint's button. Its `text` is the price or the count of free uses, whichever its look shows.
class HintButtonNode : public ButtonNode {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Look { Bare, Locked, Free, Priced };
    Q_ENUM(Look)

    VIEW_STATE(Look, look, setLook, Bare)

    using ButtonNode::ButtonNode;
};
