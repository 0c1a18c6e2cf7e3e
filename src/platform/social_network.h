#pragma once

#include <QStringList>

#include <functional>
#include <future>

/// The social network's SDK: the player's login, and invites to their friends.
class SocialNetwork {
public:
    struct AppRequestResult {
        QString rawResult;
        bool isCancelled = false;
        /// Empty when there was none.
        QString error{};
    };

    virtual ~SocialNetwork() = default;

    virtual bool isInitialized() const = 0;
    /// Answers whether the SDK has started. `onGameShown` hears when its screens hide the game and
    /// give it back.
    virtual std::future<bool> initialize(std::function<void(bool isShown)> onGameShown) = 0;
    virtual void activateApp() = 0;

    /// A secret, which no log may hold. Empty while logged out.
    virtual QString accessToken() const = 0;
    bool isLoggedIn() const { return !accessToken().isEmpty(); }
    /// Answers whether the player has logged in.
    virtual std::future<bool> logIn(const QStringList& readPermissions) = 0;
    virtual void logOut() = 0;

    virtual std::future<AppRequestResult> sendAppRequest(const QString& message,
                                                         const QStringList& filters) = 0;
};
