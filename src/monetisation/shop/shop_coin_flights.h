#pragma once

#include "core/progress/coins_in_flight.h"
#include "engine/game_component.h"
#include "ui/button_node.h"

#include <QQmlComponent>

#include <optional>

/// The coins that fly to the counter for a reward or a purchase. Several flights may run at once, each
/// with its own count. A part of `ShopController`.
class ShopCoinFlights : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    /// The layer above every screen and pop-up.
    SCENE_REF(Node, canvas, canvas)
    /// A picture.
    SCENE_REF(QQmlComponent, coinImageWidth, CoinImageWidth)
    /// The main screens' counter. The shop's own repeats its text, and so does the one on the canvas.
    SCENE_REF(ButtonNode, shopButton, ShopButton)
    SCENE_REF(Node, coinposofshop, coinposofshop)
    SCENE_REF(Node, shopButtonIAP, shopButtonIAP)
    SCENE_REF(Node, coinPosIAP, coinPosIAP)
    /// Shown while a reward flies, since a pop-up may be dimming the real counter.
    SCENE_REF(Node, counterOnCanvas, m_counterOnCanvas)

    // The pictures of the hints that fly among a bundle's coins.
    SCENE_VALUE(QString, randomHint, RandomHint, "bulb")
    SCENE_VALUE(QString, multiHint, MultiHint, "stars")
    SCENE_VALUE(QString, pickUpHint, PickUpHint, "target_gold")

public:
    /// A reward, which reaches the balance at once and the counter when its flight is over. Coins paid before
    /// and still in the air may fly with it.
    Routine AnimateCoin(int coincount, std::optional<CoinsInFlight::Ticket> paidBefore = {});
    /// A coin pack and a bundle, which reach it at once.
    Routine AnimateCoinIAP(int coinCount);
    Routine NewAnimationForShop(int coinCount);

    void showCredit();

private:
    enum class Cargo { Reward, CoinPack, Bundle };

    /// Starts one item a frame. As they land, the counter climbs by `amount` from `from`.
    Routine launch(Cargo cargo, int itemCount, int from, int amount);
    Node* spawnItem(Cargo cargo, int index) const;
    QString pictureOfBundleItem(int index) const;

    int m_rewardsInFlight = 0;
};
