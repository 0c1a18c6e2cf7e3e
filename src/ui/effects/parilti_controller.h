#pragma once

#include "engine/game_component.h"
#include "engine/node.h"

/// Lights the sparkles of a container one by one, in bursts of seven.
class PariltiController : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    /// Its child nodes are the sparkles.
    SCENE_REF(QQuickItem, container, m_container)

protected:
    void onEnable() override;

private:
    Routine sparkle();
    void light(Node* glow);

    /// The sparkles that are not lit.
    QList<Node*> glows;
    /// How many have been lit in this burst.
    int k = 0;
};
