#pragma once

#include "engine/game_component.h"
#include "engine/node.h"

struct Offer;

/// The shop's list: which entries it shows, and what they say. A part of `ShopController`.
class ShopShelves : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    /// The scroll view. It holds an entry for each offer, under the name that the offer gives.
    SCENE_REF(QQuickItem, list, m_list)
    SCENE_REF(Node, restoreButton, RestoreButton)

public:
    void SetPrices();
    /// Takes the no-ads pack and the starter bundle off the list once they have been bought.
    void hideWhatIsOwned();
    void scrollToTop();

    /// Writes an offer's price and contents into an entry, here or on another panel.
    static void describe(const Offer& offer, const QObject* entry);

protected:
    void start() override;

private:
    /// Each writes the text at a path of names below the entry.
    static void SetPrice(const QObject* entry, const QString& text, const QString& path);
    static void SetPrice_2(const QObject* entry, int number, const QString& path, bool iscoincount);

    static void SetBundleInfo(const QObject* entry, const QString& price, int coins, int hints);
    void SetPacksDiscountInfos();
    Node* entryOf(const Offer& offer) const;
};
