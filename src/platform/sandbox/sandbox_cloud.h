#pragma once

#include "engine/routine.h"
#include "platform/cloud.h"
#include "platform/sandbox/remembered_account.h"

#include <QDir>
#include <QPointer>

class Sandbox;

// A request that stalls here is answered as soon as its switch changes, as when a connection comes back.

/// The folder "sandbox.cloudFolder", which installations can share, or else one of this installation's own.
QDir sandboxCloudFolder(const Sandbox& sandbox);

/// Knows the test accounts' tokens. "fail" ends a sign-in with an error; "refuse" cancels it.
class SandboxAuthentication : public QObject, public Authentication {
public:
    explicit SandboxAuthentication(const Sandbox& sandbox);

    std::optional<Account> currentUser() const override;
    void subscribe(QObject* subscriber, std::function<void()> onStateChanged) override;
    std::future<SignInResult> signInWithFacebook(const QString& accessToken) override;
    void signOut() override { changeAccount({}); }

private:
    Routine signIn(QString accessToken, std::promise<SignInResult> answer);
    void changeAccount(const QString& id);

    const Sandbox& m_sandbox;
    RememberedAccount m_account;
    QList<std::pair<QPointer<QObject>, std::function<void()>>> m_subscribers;
};

/// One JSON file for each node, in the cloud folder. Reads and writes have a switch each.
class SandboxCloudDatabase : public QObject, public CloudDatabase {
public:
    explicit SandboxCloudDatabase(const Sandbox& sandbox) : m_sandbox(sandbox) {}

    std::future<ReadResult> readOnce(const QString& path) override;
    std::future<QString> writeRawJson(const QString& path, const QByteArray& json) override;

private:
    Routine read(QString path, std::promise<ReadResult> answer);
    Routine write(QString path, QByteArray json, std::promise<QString> answer);
    /// Why the request cannot be served, or an empty text.
    QString obstacle(const QString& service, const QString& path) const;
    QString fileOf(const QString& path) const;

    const Sandbox& m_sandbox;
};
