#pragma once

#include "engine/node.h"

/// A share from 0 to 1 that C++ sets. `Meter` is its usual look.
class MeterNode : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    VIEW_STATE(double, value, setValue, 0)

    using Node::Node;
};
