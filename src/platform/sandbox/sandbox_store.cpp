/*
 * Plays an in-app store that asks on a sheet, charges nothing and keeps its purchases in a file. A
 * purchase runs from initiatePurchase() through pay() and deliver() to the listener, and stays
 * unconfirmed until the listener completes it. initialize() must come first, since it sets the
 * listener that receives the outcomes. Replies go through answer(), which delays them and drops
 * them once disconnect() has cleared the listener. Unconfirmed and owned purchases are kept apart:
 * the first are delivered again at initialization, the second on a restore.
 */
#include "platform/sandbox/sandbox_store.h"

#include "engine/log.h"
#include "engine/routine.h"
#include "platform/files.h"
#include "platform/sandbox/sandbox.h"
#include "platform/sandbox/sandbox_screen.h"
#include "platform/settings.h"

#include <QJsonDocument>
#include <QUuid>

namespace {
constexpr auto stateFile = "store.json";

struct Listing {
    QString title;
    // Zero marks a product as not for sale: initialize() then gives it an empty price and makes it
    // unavailable.
    double lira = 0;
};

/// Found by the last part of the product's id. One that is not listed costs 0.
Listing listingOf(const QString& id)
{
    static const QHash<QString, Listing> listings = {
        {"noads", {"Reklamsız oyun", 99.99}},         {"coinpack1", {"Bir avuç altın", 29.99}},
        {"coinpack2", {"Bir yığın altın", 79.99}},    {"coinpack3", {"Bir kese altın", 129.99}},
        {"coinpack4", {"Bir çuval altın", 259.99}},   {"coinpack5", {"Bir sandık altın", 499.99}},
        {"coinpack6", {"Bir hazine altın", 999.99}},  {"starterbundle", {"Hoş geldin paketi", 49.99}},
        {"dailybundle", {"Mini paket", 39.99}},       {"weeklybundle", {"Büyük paket", 219.99}},
        {"superbundle", {"Süper paket", 1099.99}},    {"holidaybundle1", {"Şeker paketi", 69.99}},
        {"holidaybundle2", {"Lokum paketi", 199.99}},
    };
    // An id such as "game.shop.noads" is looked up as "noads", and one without dots is looked up
    // whole. The key is therefore the same whatever prefix a platform's ids carry.
    return listings.value(id.section('.', -1));
}
} // namespace

SandboxStore::SandboxStore(Sandbox& sandbox, SandboxScreen& screen) : m_sandbox(sandbox), m_screen(screen)
{
    const QJsonObject state = Files::readJsonObject(m_sandbox.filePath(stateFile)).value_or(QJsonObject());
    m_unconfirmed = state["unconfirmed"].toObject().toVariantMap();
    m_owned = state["owned"].toObject().toVariantMap();
}

void SandboxStore::initialize(const QList<ProductDefinition>& definitions, Listener& listener)
{
    // Has to be set before answer() is called, whose delayed reply runs only if there is a
    // listener.
    m_listener = &listener;
    m_products.clear();
    for (const ProductDefinition& definition : definitions) {
        const QString id =
            definition.storeIds.value(canRestoreTransactions() ? "AppleAppStore" : "GooglePlay");
        const double lira = listingOf(id).lira;
        // The Turkish format puts a point between thousands and a comma before the decimals:
        // 1099.99 becomes "1.099,99 TL".
        const QString price = lira > 0 ? QLocale(QLocale::Turkish).toString(lira, 'f', 2) + " TL" : QString();
        m_products.append({definition.id, id, definition.type, lira > 0, price, lira});
    }
    answer([this](bool works) { finishInitializing(works); });
}

void SandboxStore::finishInitializing(bool works)
{
    if (!works) {
        // Failure is reported in two steps: a store that does not work at all, then one where no
        // product has a price. An empty list of definitions also ends in the second.
        m_listener->OnInitializeFailed("PurchasingUnavailable", "the test store is set to fail");
    } else if (std::ranges::none_of(m_products, &Product::availableToPurchase)) {
        m_listener->OnInitializeFailed("NoProductsAvailable");
    } else {
        // The listener learns of the store before old purchases reach it, so it can already
        // confirm them. The loop runs over a copy of the keys because deliver() may remove entries
        // from m_unconfirmed.
        m_listener->OnInitialized(*this);
        for (const QString& transaction : m_unconfirmed.keys())
            deliver({m_unconfirmed[transaction].toString(), transaction});
    }
}

void SandboxStore::disconnect()
{
    m_listener = nullptr;
}

void SandboxStore::answer(std::function<void(bool)> reply)
{
    // The behaviour is fixed when the question is put, but the listener is checked when the reply
    // is due, so a disconnect() in between silences it. Refuse counts as working here;
    // initiatePurchase() tells it apart itself.
    const Behaviour behaviour = m_sandbox.behaviour("store");
    if (behaviour == Behaviour::Stall)
        return;
    callAfter(&m_answers, 0s, [this, behaviour, reply = std::move(reply)] {
        if (m_listener)
            reply(behaviour != Behaviour::Fail);
    });
}

void SandboxStore::initiatePurchase(const Product& product)
{
    const SandboxSheet sheet{
        .title = listingOf(product.storeSpecificId).title,
        .text = product.localizedPriceString + "\nBu bir deneme alışverişidir, ücret alınmaz.",
        .choices = {{"buy", "Satın al"}, {"cancel", "Vazgeç"}},
    };
    // The product is copied, since the sheet can stay open long after this call has returned.
    m_screen.ask(sheet, [this, product](const QString& choice) {
        answer([this, product, choice](bool works) {
            // The order decides which reason is reported. Cancelling comes first, so it is told as
            // such even if the store is set to fail, and ownership is checked last, just before
            // paying. Consumables are not recorded in m_owned and can be bought again.
            if (choice != "buy")
                m_listener->OnPurchaseFailed(product, "UserCancelled");
            else if (!works)
                m_listener->OnPurchaseFailed(product, "PurchasingUnavailable");
            else if (m_sandbox.behaviour("store") == Behaviour::Refuse)
                m_listener->OnPurchaseFailed(product, "PaymentDeclined");
            else if (m_owned.values().contains(product.id))
                m_listener->OnPurchaseFailed(product, "DuplicateTransaction");
            else
                pay(product);
        });
    });
}

void SandboxStore::pay(const Product& product)
{
    const Purchase purchase{product.id, QUuid::createUuid().toString(QUuid::WithoutBraces)};
    // The purchase is saved before it is delivered. If the game ends before confirming it, the
    // next initialize() finds it in the file and delivers it again.
    m_unconfirmed[purchase.transactionId] = product.id;
    if (product.type == ProductType::NonConsumable)
        m_owned[purchase.transactionId] = product.id;
    if (save()) {
        deliver(purchase);
        return;
    }
    // Nothing was saved, so both entries are taken back and the purchase is reported as failed.
    // For a consumable the second removal finds nothing to remove.
    m_unconfirmed.remove(purchase.transactionId);
    m_owned.remove(purchase.transactionId);
    m_listener->OnPurchaseFailed(product, "Unknown");
}

void SandboxStore::deliver(const Purchase& purchase)
{
    // Any result other than Complete leaves the purchase unconfirmed until the listener calls
    // confirmPendingPurchase() itself.
    if (m_listener->ProcessPurchase(purchase) == Processing::Complete)
        confirmPendingPurchase(purchase);
}

void SandboxStore::confirmPendingPurchase(const Purchase& purchase)
{
    // Confirming twice, or confirming a restored purchase that was settled long ago, removes
    // nothing and so writes no file. m_owned is left alone, which keeps the purchase restorable.
    if (m_unconfirmed.remove(purchase.transactionId))
        save();
}

QString SandboxStore::platformName() const
{
    return m_sandbox.settings().text("sandbox.storePlatform");
}

bool SandboxStore::canRestoreTransactions() const
{
    // This answer also chooses the product ids in initialize(): AppleAppStore for these two names,
    // GooglePlay for any other.
    return platformName() == "IPhonePlayer" || platformName() == "OSXPlayer";
}

void SandboxStore::restoreTransactions(std::function<void(bool)> onDone)
{
    answer([this, onDone = std::move(onDone)](bool works) {
        // Restored purchases keep their first transaction id, so the listener can recognise them.
        // If the store fails, nothing is delivered and onDone gets false; otherwise it is called
        // after the last delivery.
        for (const QString& transaction : works ? m_owned.keys() : QStringList())
            deliver({m_owned[transaction].toString(), transaction});
        onDone(works);
    });
}

bool SandboxStore::save() const
{
    // Both maps are written together each time, so the file holds the whole state. The result
    // matters to pay(), which undoes the purchase when it is false.
    const QJsonObject state{{"unconfirmed", QJsonObject::fromVariantMap(m_unconfirmed)},
                            {"owned", QJsonObject::fromVariantMap(m_owned)}};
    QString problem;
    const bool isSaved = Files::write(m_sandbox.filePath(stateFile), QJsonDocument(state).toJson(), &problem);
    if (!isSaved)
        Log::error("The test store cannot save: " + problem);
    return isSaved;
}
