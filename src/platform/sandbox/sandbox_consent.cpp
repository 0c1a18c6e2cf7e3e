/*
 * Plays a consent service out of the settings and one answer file. update() decides whether
 * consent is needed, the form methods put the question on the screen, and canRequestAds() reads
 * the status they leave behind. An answer file found at construction makes the status start as
 * Obtained, so an earlier answer outlives a restart until reset() deletes it. Replies pass through
 * answer(), which runs the callback on the courier's own thread, so callers must expect it off the
 * main thread.
 */
#include "platform/sandbox/sandbox_consent.h"

#include "platform/device.h"
#include "platform/files.h"
#include "platform/sandbox/sandbox.h"
#include "platform/sandbox/sandbox_screen.h"
#include "platform/settings.h"

#include <QJsonDocument>

namespace {
constexpr auto service = "consent";
constexpr auto countriesThatAsk =
    "AT BE BG CH CY CZ DE DK EE ES FI FR GB GR HR HU IE IS IT LI LT LU LV MT NL NO PL PT RO SE SI SK";
} // namespace

// m_status is computed from m_answerFile, so the class must keep declaring the file before the
// status. Only the file's existence counts here, not the answer inside it.
SandboxConsent::SandboxConsent(const Sandbox& sandbox, SandboxScreen& screen)
    : m_sandbox(sandbox), m_screen(screen), m_answerFile(sandbox.filePath("consent.json")),
      m_status(QFile::exists(m_answerFile) ? Status::Obtained : Status::Unknown), m_courier(sandbox, service)
{
}

bool SandboxConsent::isConsentRequired(const Request& request) const
{
    // The pretence needs both parts: the Eea geography and this device's identifier in the
    // request's list. One without the other leaves the decision to the country.
    const bool pretendsEurope = request.debugGeography == DebugGeography::Eea &&
                                request.testDeviceHashedIds.contains(m_sandbox.device().uniqueIdentifier());
    // The comparison is exact: "DE" requires consent, while "de" or an empty setting does not.
    const QString country = m_sandbox.settings().text("sandbox.location.country");
    return pretendsEurope || QString(countriesThatAsk).split(' ').contains(country);
}

void SandboxConsent::update(const Request& request, Callback onUpdated)
{
    const Behaviour behaviour = m_sandbox.behaviour(service);
    // A stalled service leaves the callback uncalled for good. The behaviour is read before the
    // latency, so changing the setting during the wait does not alter this update.
    if (behaviour == Behaviour::Stall)
        return;
    m_courier.afterLatency([=, this] {
        if (behaviour == Behaviour::Fail)
            return answer(onUpdated, "the test service is out of order");
        if (!isConsentRequired(request))
            m_status = Status::NotRequired;
        else if (m_status != Status::Obtained)
            m_status = Status::Required;
        answer(onUpdated);
    });
}

bool SandboxConsent::canRequestAds() const
{
    return m_status == Status::NotRequired || m_status == Status::Obtained;
}

void SandboxConsent::reset()
{
    QFile::remove(m_answerFile);
    m_status = Status::Unknown;
    m_isFormLoaded = false;
}

void SandboxConsent::loadAndShowFormIfRequired(Callback onDismissed)
{
    if (m_status == Status::Required)
        showForm("Reklam izni", std::move(onDismissed));
    else
        answer(std::move(onDismissed));
}

void SandboxConsent::loadForm(Callback onLoaded)
{
    // The callback is only moved further down, because servesForm() may already have to answer it
    // with an error.
    if (!servesForm(onLoaded))
        return;
    m_isFormLoaded = true;
    answer(std::move(onLoaded));
}

void SandboxConsent::showPrivacyOptionsForm(Callback onDismissed)
{
    showForm("Gizlilik seçenekleri", std::move(onDismissed));
}

void SandboxConsent::showForm(const QString& title, Callback onDismissed)
{
    if (!servesForm(onDismissed))
        return;
    m_isFormLoaded = true;
    const SandboxSheet form{
        title,
        "Verilerin, sana uygun reklamlar göstermek için kullanılsın mı? Kararını ayarlardan değiştirebilirsin.",
        {{"consent", "İzin ver"}, {"decline", "İzin verme"}, {"later", "Şimdi değil"}}};
    m_screen.ask(form, [=, this](const QString& choice) {
        // Putting the question off changes neither status nor file, so a status of Required stays
        // and the form can come up again.
        if (choice == "later")
            return answer(onDismissed);
        // Declining counts as Obtained too. The status says that the player has answered, not
        // what, so canRequestAds() is true after either choice.
        m_status = Status::Obtained;
        QString problem;
        Files::write(m_answerFile, QJsonDocument(QJsonObject{{"answer", choice}}).toJson(), &problem);
        answer(onDismissed, problem);
    });
}

bool SandboxConsent::servesForm(const Callback& callback)
{
    const Behaviour behaviour = m_sandbox.behaviour(service);
    if (behaviour == Behaviour::Fail || behaviour == Behaviour::Refuse)
        answer(callback, "the test service gives no form");
    return behaviour == Behaviour::Work;
}

void SandboxConsent::answer(Callback callback, const QString& error)
{
    m_courier.onOwnThread([callback = std::move(callback), error] { callback(error); });
}
