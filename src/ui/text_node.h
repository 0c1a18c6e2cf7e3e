#pragma once

#include "engine/node.h"

/// A text that C++ writes. `Label` is its usual look.
class TextNode : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    VIEW_STATE(QString, text, setText, {})

    using Node::Node;
};
