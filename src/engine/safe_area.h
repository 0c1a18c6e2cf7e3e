#pragma once

#include "engine/node.h"

/// Fills the part of the stage that no cut-out or system bar covers. Its parent must fill the stage.
class SafeArea : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Further room kept free at the bottom, for a banner.
    VIEW_STATE(double, lift, setLift, 0)

    explicit SafeArea(QQuickItem* parent = nullptr);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void fit();
};
