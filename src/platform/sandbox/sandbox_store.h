#pragma once

#include "platform/store.h"

#include <QJsonObject>
#include <QObject>

class Sandbox;
class SandboxScreen;

/// A store with lira prices that takes no money. What is owned and what is still unconfirmed is kept in
/// `store.json`. Set to refuse, it declines every payment.
class SandboxStore : public Store {
public:
    SandboxStore(Sandbox& sandbox, SandboxScreen& screen);

    void initialize(const QList<ProductDefinition>& definitions, Listener& listener) override;
    void disconnect() override;

    QList<Product> products() const override { return m_products; }
    void initiatePurchase(const Product& product) override;
    void confirmPendingPurchase(const Purchase& purchase) override;

    QString platformName() const override;
    bool canRestoreTransactions() const override;
    void restoreTransactions(std::function<void(bool)> onDone) override;

private:
    /// Answers in the next frame, unless the store has stalled.
    void answer(std::function<void(bool works)> reply);
    void finishInitializing(bool works);
    void pay(const Product& product);
    void deliver(const Purchase& purchase);
    bool save() const;

    Sandbox& m_sandbox;
    SandboxScreen& m_screen;
    Listener* m_listener = nullptr;
    QList<Product> m_products;
    /// Both hold product ids by transaction id.
    QVariantMap m_unconfirmed;
    QVariantMap m_owned;
    QObject m_answers;
};
