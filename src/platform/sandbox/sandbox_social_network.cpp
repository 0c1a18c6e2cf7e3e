/*
 * Plays a social network with test accounts, sheets and an event file. initialize() has to come
 * first, because it stores the callback that tells the game when it is covered and uncovered.
 * logIn() and sendAppRequest() then follow one pattern: check the behaviour, report the game
 * hidden, ask, and report it shown again. The remembered account is what decides the access token.
 */
#include "platform/sandbox/sandbox_social_network.h"

#include "platform/sandbox/event_file.h"
#include "platform/sandbox/sandbox.h"
#include "platform/sandbox/test_accounts.h"

SandboxSocialNetwork::SandboxSocialNetwork(Sandbox& sandbox, SandboxScreen& screen, EventFile& events)
    : m_sandbox(sandbox), m_screen(screen), m_events(events), m_account(sandbox.filePath("social.json"))
{
}

std::future<bool> SandboxSocialNetwork::initialize(std::function<void(bool)> onGameShown)
{
    m_onGameShown = std::move(onGameShown);
    // Only Refuse keeps the service from starting. Under Fail or Stall it starts, and the trouble
    // shows at the login or the invite.
    m_isInitialized = m_sandbox.behaviour("social") != Behaviour::Refuse;
    return readyFuture(m_isInitialized);
}

void SandboxSocialNetwork::activateApp()
{
    m_events.append("social", "activate_app");
}

QString SandboxSocialNetwork::accessToken() const
{
    // For an account with the id "a1" the token is "test-token-a1". Without a start or an account
    // it is empty.
    return m_isInitialized && !m_account.id().isEmpty() ? tokenPrefix + m_account.id() : QString();
}

std::future<bool> SandboxSocialNetwork::logIn(const QStringList& readPermissions)
{
    const Behaviour behaviour = m_sandbox.behaviour("social");
    if (behaviour == Behaviour::Stall)
        return m_sandbox.never<bool>();
    if (behaviour != Behaviour::Work || !m_isInitialized)
        return readyFuture(false);

    // Called only after the checks above, so each false is paired with the true sent once the
    // player chooses, cancelling included. Turning this around would leave the game hidden after a
    // refused login.
    m_onGameShown(false);
    const SandboxSheet sheet = TestAccounts::sheet(
        "Sosyal ağ girişi", "Bir deneme hesabı seç.\nİstenen izinler: " + readPermissions.join(", "));
    return askForAnswer(m_screen, sheet, [this](const QString& choice) {
        m_onGameShown(true);
        // Cancelling leaves the remembered account alone, so the result tells whether someone is
        // logged in now, not whether a choice was made.
        if (choice != "cancel")
            m_account.set(choice);
        return isLoggedIn();
    });
}

std::future<SocialNetwork::AppRequestResult> SandboxSocialNetwork::sendAppRequest(const QString& message,
                                                                                  const QStringList& filters)
{
    const Behaviour behaviour = m_sandbox.behaviour("social");
    if (behaviour == Behaviour::Stall)
        return m_sandbox.never<AppRequestResult>();
    if (behaviour != Behaviour::Work || !isLoggedIn())
        return readyFuture(AppRequestResult{.rawResult = R"({"error":true})", .error = "not sent"});

    m_onGameShown(false);
    const SandboxSheet sheet{"Arkadaşlarını davet et",
                             QString("“%1”\nBu davet gerçekte kimseye gitmez.").arg(message),
                             {{"send", "Gönder"}, {"cancel", "Vazgeç"}}};
    return askForAnswer(m_screen, sheet, [this, message, filters](const QString& choice) {
        m_onGameShown(true);
        if (choice == "cancel")
            return AppRequestResult{.rawResult = R"({"cancelled":true})", .isCancelled = true};
        // The invite goes no further than this record, with its message and filters. A cancelled
        // one leaves no event.
        m_events.append("social", "app_request", {{"message", message}, {"filters", filters}});
        return AppRequestResult{.rawResult = R"({"sent":true})"};
    });
}
