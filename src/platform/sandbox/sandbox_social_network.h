#pragma once

#include "platform/sandbox/remembered_account.h"
#include "platform/social_network.h"

class EventFile;
class Sandbox;
class SandboxScreen;

/// "fail" ends a login or an invite with an error; "refuse" does so too, and keeps the SDK from starting.
class SandboxSocialNetwork : public SocialNetwork {
public:
    /// An access token is this and the account's id.
    static constexpr QLatin1StringView tokenPrefix{"test-token-"};

    SandboxSocialNetwork(Sandbox& sandbox, SandboxScreen& screen, EventFile& events);

    bool isInitialized() const override { return m_isInitialized; }
    std::future<bool> initialize(std::function<void(bool)> onGameShown) override;
    void activateApp() override;

    QString accessToken() const override;
    std::future<bool> logIn(const QStringList& readPermissions) override;
    void logOut() override { m_account.set({}); }

    std::future<AppRequestResult> sendAppRequest(const QString& message, const QStringList& filters) override;

private:
    Sandbox& m_sandbox;
    SandboxScreen& m_screen;
    EventFile& m_events;
    RememberedAccount m_account;
    std::function<void(bool)> m_onGameShown;
    bool m_isInitialized = false;
};
