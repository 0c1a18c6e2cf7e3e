/*
 * Imitates a cloud sign-in and a cloud database with local files. Each request returns a future at
 * once and leaves its promise to a routine, which waits out a stall, then consults the switch and
 * answers. Database file access runs in the background, while the checks around it stay in the
 * routine. The signed-in account is kept in a file of its own, and every change to it is announced
 * to the subscribers.
 */
#include "platform/sandbox/sandbox_cloud.h"

#include "platform/files.h"
#include "platform/sandbox/sandbox.h"
#include "platform/sandbox/sandbox_social_network.h"
#include "platform/sandbox/test_accounts.h"
#include "platform/settings.h"

namespace {
constexpr auto signIns = "cloud.signIn";
constexpr auto reads = "cloud.read";
constexpr auto writes = "cloud.write";

// Ends on the first frame in which the switch isn't Stall. The loop waits before it tests, so even
// a working service never answers within the call that made the request.
Routine waitForConnection(const Sandbox* sandbox, const char* service)
{
    do
        co_await nextFrame();
    while (sandbox->behaviour(service) == Behaviour::Stall);
}

CloudDatabase::ReadResult readNode(const QString& file)
{
    CloudDatabase::ReadResult result;
    // A node that was never written isn't an error: it reads as an empty object with no error
    // text.
    if (QFile::exists(file))
        result.node = Files::readJsonObject(file, &result.error).value_or(QJsonObject());
    return result;
}
} // namespace

QDir sandboxCloudFolder(const Sandbox& sandbox)
{
    const QString shared = sandbox.settings().text("sandbox.cloudFolder");
    return shared.isEmpty() ? sandbox.filePath("cloud") : shared;
}

SandboxAuthentication::SandboxAuthentication(const Sandbox& sandbox)
    : m_sandbox(sandbox), m_account(sandbox.filePath("authentication.json"))
{
}

std::optional<Authentication::Account> SandboxAuthentication::currentUser() const
{
    if (m_account.id().isEmpty())
        return std::nullopt;
    return Account{m_account.id(), TestAccounts::nameOf(m_account.id())};
}

void SandboxAuthentication::subscribe(QObject* subscriber, std::function<void()> onStateChanged)
{
    // Held through a QPointer, which turns null when the subscriber is destroyed; changeAccount
    // then skips the callback.
    m_subscribers.emplace_back(subscriber, std::move(onStateChanged));
}

std::future<Authentication::SignInResult>
SandboxAuthentication::signInWithFacebook(const QString& accessToken)
{
    std::promise<SignInResult> answer;
    // The future has to be taken before the promise is moved into the routine.
    auto result = answer.get_future();
    startRoutine(this, signIn(accessToken, std::move(answer)));
    return result;
}

// Takes its arguments by value because the routine goes on after signInWithFacebook has returned,
// when the caller's token may be gone.
Routine SandboxAuthentication::signIn(QString accessToken, std::promise<SignInResult> answer)
{
    co_await waitForConnection(&m_sandbox, signIns);
    const QString id = accessToken.mid(SandboxSocialNetwork::tokenPrefix.size());
    // The prefix is tested first, since the id cut out above means nothing without it. The rest
    // must then belong to a known test account.
    const bool isGenuine =
        accessToken.startsWith(SandboxSocialNetwork::tokenPrefix) && !TestAccounts::nameOf(id).isEmpty();
    SignInResult result;
    // The switch is read again after the wait, so a request that was stalled follows the new
    // setting. An outage comes before the check of the token. A genuine token under Refuse matches
    // no branch and leaves both error and account empty, which stands for a cancelled sign-in.
    if (const Behaviour behaviour = m_sandbox.behaviour(signIns); behaviour == Behaviour::Fail) {
        // An error may quote the request, as a real service's can.
        result.error = "the test service is down and could not check " + accessToken;
    } else if (!isGenuine) {
        result.error = "the credential is not valid";
    } else if (behaviour == Behaviour::Work) {
        // The subscribers are called from here, so they hear of the new account before the future
        // is answered.
        changeAccount(id);
        result.account = currentUser();
    }
    answer.set_value(result);
}

void SandboxAuthentication::changeAccount(const QString& id)
{
    // Stored before anyone is told, so a subscriber that asks currentUser gets the new account, or
    // none after a sign-out.
    m_account.set(id);
    for (const auto& [subscriber, onStateChanged] : std::as_const(m_subscribers)) {
        if (subscriber)
            onStateChanged();
    }
}

std::future<CloudDatabase::ReadResult> SandboxCloudDatabase::readOnce(const QString& path)
{
    std::promise<ReadResult> answer;
    auto result = answer.get_future();
    startRoutine(this, read(path, std::move(answer)));
    return result;
}

std::future<QString> SandboxCloudDatabase::writeRawJson(const QString& path, const QByteArray& json)
{
    std::promise<QString> answer;
    auto result = answer.get_future();
    startRoutine(this, write(path, json, std::move(answer)));
    return result;
}

Routine SandboxCloudDatabase::read(QString path, std::promise<ReadResult> answer)
{
    co_await waitForConnection(&m_sandbox, reads);
    ReadResult result{.error = obstacle(reads, path)};
    if (result.error.isEmpty()) {
        // The file's path is worked out here, before the work is handed over, so the background
        // part uses only its own copy and never this object.
        auto reading = inBackground([file = fileOf(path)] { return readNode(file); });
        result = co_await std::move(reading);
    }
    answer.set_value(result);
}

Routine SandboxCloudDatabase::write(QString path, QByteArray json, std::promise<QString> answer)
{
    co_await waitForConnection(&m_sandbox, writes);
    QString error = obstacle(writes, path);
    if (error.isEmpty()) {
        auto writing = inBackground([file = fileOf(path), json] {
            QString problem;
            // The problem stays empty on success, and that empty text is the answer that
            // writeRawJson gives for a finished write.
            Files::write(file, json, &problem);
            return problem;
        });
        error = co_await std::move(writing);
    }
    answer.set_value(error);
}

QString SandboxCloudDatabase::obstacle(const QString& service, const QString& path) const
{
    // Every part between slashes must be a valid key: "users/42" has "users" and "42" tested. This
    // comes before the switch, so a bad path is reported as such even when the service is down.
    if (!std::ranges::all_of(path.split('/'), isValidKey))
        return "invalid path";
    const Behaviour behaviour = m_sandbox.behaviour(service);
    if (behaviour == Behaviour::Work)
        return {};
    return behaviour == Behaviour::Refuse ? "permission denied" : "the test service is down";
}

QString SandboxCloudDatabase::fileOf(const QString& path) const
{
    // The path's slashes become folders: "users/42" is kept in users/42.json under the cloud
    // folder. The folder is looked up anew for each request.
    return sandboxCloudFolder(m_sandbox).filePath(path + ".json");
}
