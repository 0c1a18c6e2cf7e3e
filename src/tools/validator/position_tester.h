#pragma once

#include "engine/game_component.h"
#include "engine/node.h"
#include "engine/stage.h"

/// Shows where a node and the shop button stand on the game's canvas, in each of its measures.
class PositionTester : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Stage, canvas, canvas)
    /// The overlay's own object.
    SCENE_REF(Node, marker, marker)
    SCENE_REF(Node, shopButton, shopButton)

public:
    VIEW_STATE(QString, markerText, setMarkerText, {})
    VIEW_STATE(QString, shopButtonText, setShopButtonText, {})

    Q_INVOKABLE void DisplayWorldCorners() const;
    Q_INVOKABLE void goToShopButton();

private:
    void update() override;
    QString describe(const Node& node, const QString& screenLabel) const;

    QSizeF m_room;
};
