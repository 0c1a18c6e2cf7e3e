#pragma once

#include "engine/game_component.h"
#include "ui/text_node.h"

/// The two holiday bundles and their countdown, which runs while the shop or their own panel is shown.
/// A part of `ShopController`.
class HolidayOffer : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    /// Holds the two bundles in the shop's list.
    SCENE_REF(QQuickItem, shopRow, m_shopRow)
    SCENE_REF(Node, sekerBundle2, SekerBundle2)
    SCENE_REF(Node, lokumBundle2, LokumBundle2)
    SCENE_REF(TextNode, sekerbundleTimerText, SekerbundleTimerText)
    SCENE_REF(TextNode, lokumbundleTimerText, LokumbundleTimerText)

public:
    /// Fills the panel, and starts the countdown when the trusted date is before the offer's end.
    void present();

protected:
    void update() override;

private:
    void showCountdown();

    Seconds RemainingTimeinSecondsForBayramBundle{};
};
