#pragma once

#include "core/progress/coins_in_flight.h"
#include "engine/game_component.h"
#include "engine/node.h"
#include "engine/tween.h"

#include <QQmlComponent>

/// What the level's coin flights have in common. A part of `LevelManager`.
class CoinFlights : public GameComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The layer above every screen and pop-up, on which coins fly.
    SCENE_REF(Node, canvas, canvas)
    SCENE_REF(QQmlComponent, coinImageWidth, CoinImageWidth)
    /// Where coins land on the shop button.
    SCENE_REF(Node, coinposofshop, coinposofshop)

    Node* spawnCoin(QPointF at) const;

    /// Flies a coin from where it is to the shop button, and destroys it a moment after it has landed.
    Tween fly(Node* coin, QPointF endHandle, QPointF startHandle, Seconds lingering) const;

    /// Adds the coins to the balance, and shows it.
    static void land(CoinsInFlight::Ticket ticket);

    /// How far a path bends: at random from one such part of the canvas's width up to a larger one.
    static int randomBend(int smallestPart, int largestPart);
    /// A point of a node on the canvas: (-1, 1) is its upper left corner, (0, 0) its centre.
    static QPointF pointOf(const Node* node, int horizontal, int vertical);
};
