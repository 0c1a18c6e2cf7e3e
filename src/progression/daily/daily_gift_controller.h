#pragma once

#include "core/services/singletons.h"
#include "progression/daily/gift_box_node.h"
#include "ui/popup_node.h"

#include <QDateTime>
#include <QQmlListProperty>

/// Once a day, on the welcome screen, lets the player pick one of three boxes of coins.
class DailyGiftController : public GameComponent, public MonoSingleton<DailyGiftController> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(PopupNode, panel, DailyGiftPanel)
    Q_PROPERTY(QQmlListProperty<GiftBoxNode> boxes READ boxes REQUIRED)
    SCENE_REF(ButtonNode, collectButton, CollectButton)
    SCENE_REF(ButtonNode, doubleCollectButton, DoubleCollectButton)
    /// The coin that comes out of the box, and the light behind it.
    SCENE_REF(Node, coin, CoinImagBig)
    SCENE_REF(Node, light, isik)
    SCENE_REF(Node, pickText, picktext)
    SCENE_REF(Node, congratulation, CongText)

public:
    Q_INVOKABLE void SelectDailyGift(int index);
    // Whichever is pressed first takes the gift.
    Q_INVOKABLE void Collect();
    Q_INVOKABLE void OnDailyGiftWatch2XButtonClicked();
    /// The video has been watched to the end, and the double that it pays holds the single gift that was
    /// owed.
    void AfterGift2XWatched();
    /// A video of the double that was not watched to the end: closed by the player, or never shown.
    void AfterGift2XNotWatched(bool isClosedByPlayer);

    /// Asks for a fresh date, and keeps it as `onlineTime`.
    Routine readWebDate();

    /// The coins won.
    int credittoadd = 0;
    /// The trusted date of the day check.
    QDateTime onlineTime;

protected:
    void start() override;

private:
    /// Records today as the day of a gift.
    void takeDay();
    /// The coins of today's gift: those drawn for it before, if the game ended with it on offer.
    int drawGift();
    QQmlListProperty<GiftBoxNode> boxes() { return {this, &Buttons}; }

    Routine checkDay();
    void openPanel();
    Routine openBox(int index);
    Routine bringOutCoin();
    void offerCoins();
    void closePanel();

    QList<GiftBoxNode*> Buttons;
    GiftBoxNode* selectedButton = nullptr;
    bool m_isOnOffer = false;
    /// What the stored day and streak become once the gift is taken.
    int m_dayOfGift = 0;
    int m_streakWithGift = 0;
};
