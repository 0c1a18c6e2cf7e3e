/*
 * Fills the shop's list from the offer table. Each offer names its entry, and the labels inside
 * are found by name, so the scene and the table have to agree. Texts are written when prices
 * become known and again when the shop opens. Visibility is worked out afresh from saved progress
 * and preferences each time.
 */
#include "monetisation/shop/shop_shelves.h"

#include "core/progress/game_data_controller.h"
#include "core/services/culture.h"
#include "monetisation/shop/iap_manager.h"
#include "monetisation/shop/offers.h"
#include "monetisation/shop/shop_texts.h"
#include "platform/preferences.h"
#include "ui/text_node.h"

namespace {
constexpr auto pricePath = "PriceBg/PriceText";

PackValue valueOf(const Offer& pack)
{
    return {pack.coins(), IAPManager::instance->priceOf(pack).amount};
}
} // namespace

void ShopShelves::start()
{
    RestoreButton->setVisible(platform().store->canRestoreTransactions());
    hideWhatIsOwned();
    // Written and laid out while the shop is hidden, the texts cost its opening nothing.
    connect(IAPManager::instance, &IAPManager::pricesKnown, this, &ShopShelves::SetPrices);
}

// An offer without an entry in the list ends the program here, so a new offer needs its entry in
// the scene as well.
Node* ShopShelves::entryOf(const Offer& offer) const
{
    auto* entry = m_list->findChild<Node*>(offer.entry);
    if (!entry)
        qFatal("The shop has no entry %s", offer.entry);
    return entry;
}

void ShopShelves::hideWhatIsOwned()
{
    const Offer& starter = *Offers::find(Offer::Bundle, Offers::Starter);
    // The starter bundle counts as bought as soon as its date key exists, whatever value is stored
    // there.
    entryOf(starter)->setVisible(!preferences().hasKey(starter.dateKey));
    entryOf(*Offers::withProductId(IAPManager::NO_ADS))->setVisible(!progress().isAdsRemoved());
}

void ShopShelves::scrollToTop()
{
    // A flick still under way would carry the list on from the top, so it is stopped first.
    QMetaObject::invokeMethod(m_list, "cancelFlick");
    m_list->setProperty("contentY", 0);
}

void ShopShelves::SetPrices()
{
    for (const Offer& offer : Offers::all())
        describe(offer, entryOf(offer));
    SetPacksDiscountInfos();
}

// A bundle gets its price, coins and hints, a coin pack its price and coins, and any other offer
// just its price. Being static, it also fills the no-ads panel, whose labels need the same names.
void ShopShelves::describe(const Offer& offer, const QObject* entry)
{
    const QString price = IAPManager::instance->priceOf(offer).text;
    if (offer.kind == Offer::Bundle) {
        SetBundleInfo(entry, price, offer.coins(), offer.hints());
        return;
    }
    if (offer.kind == Offer::CoinPack)
        SetPrice(entry, grouped(offer.coins()), "CoinCount");
    SetPrice(entry, price, pricePath);
}

// Group 1 is the yardstick for the other coin packs and gets no bonus text itself. While a price
// is unknown the text is empty, which clears the label.
void ShopShelves::SetPacksDiscountInfos()
{
    const PackValue smallest = valueOf(*Offers::find(Offer::CoinPack, 1));
    for (const Offer& offer : Offers::all()) {
        if (offer.kind == Offer::CoinPack && offer.group > 1)
            SetPrice(entryOf(offer), bonusText(offer.group, valueOf(offer), smallest), "InfoText");
    }
}

void ShopShelves::SetBundleInfo(const QObject* entry, const QString& price, int coins, int hints)
{
    SetPrice(entry, price, pricePath);
    SetPrice_2(entry, coins, "CoinCount", true);
    // A bundle has a single hint count, shown for all three kinds.
    for (const char* path : {"MultiHintCount", "PickUpHintCount", "RandomHintCount"})
        SetPrice_2(entry, hints, path, true);
}

void ShopShelves::SetPrice(const QObject* entry, const QString& text, const QString& path)
{
    TextNode* label = nullptr;
    // Each name is looked up inside the node found before it, so PriceText is sought within
    // PriceBg. Every step has to be a TextNode, the ones in between too. A miss leaves null for
    // the remaining names and ends in the log message.
    for (const QString& name : path.split('/'))
        entry = label = entry ? entry->findChild<TextNode*>(name) : nullptr;
    if (label)
        label->setText(text);
    else
        Log::error(path + " not found!");
}

void ShopShelves::SetPrice_2(const QObject* entry, int number, const QString& path, bool iscoincount)
{
    SetPrice(entry, (iscoincount ? "x" : "") + QString::number(number), path);
}
