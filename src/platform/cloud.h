#pragma once

#include <QJsonValue>
#include <QString>

#include <functional>
#include <future>
#include <optional>

class QObject;

/// Exchanges the social network's access token for a user of the cloud, who is remembered across launches.
class Authentication {
public:
    struct Account {
        QString id;
        QString displayName;

        bool operator==(const Account&) const = default;
    };

    /// Without an account and without an error, the sign-in was cancelled.
    struct SignInResult {
        std::optional<Account> account{};
        QString error{};
    };

    virtual ~Authentication() = default;

    virtual std::optional<Account> currentUser() const = 0;
    /// Called on the main thread after every sign-in and sign-out, for as long as the subscriber lives.
    virtual void subscribe(QObject* subscriber, std::function<void()> onStateChanged) = 0;

    virtual std::future<SignInResult> signInWithFacebook(const QString& accessToken) = 0;
    virtual void signOut() = 0;
};

/// A tree of JSON nodes, each named by a path such as "users/abc".
class CloudDatabase {
public:
    struct ReadResult {
        /// Null when nothing is stored there.
        QJsonValue node{};
        /// Empty on success.
        QString error{};
    };

    virtual ~CloudDatabase() = default;

    /// Whether the text names one child, and cannot lead to any other node.
    static bool isValidKey(const QString& key);

    virtual std::future<ReadResult> readOnce(const QString& path) = 0;
    /// Replaces the whole node. Gives the error, or an empty text on success.
    virtual std::future<QString> writeRawJson(const QString& path, const QByteArray& json) = 0;
};
