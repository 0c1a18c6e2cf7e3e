#pragma once

#include "platform/consent_platform.h"
#include "platform/sandbox/sandbox_courier.h"

class SandboxScreen;
struct SandboxSheet;

/// Asks for consent when "sandbox.location.country" is in Europe, keeps the answer in `sandbox/consent.json`,
/// and answers on a thread of its own. "fail" fails every request; "refuse" only those for a form.
class SandboxConsent : public ConsentPlatform {
public:
    SandboxConsent(const Sandbox& sandbox, SandboxScreen& screen);

    void update(const Request& request, Callback onUpdated) override;
    Status status() const override { return m_status; }
    bool canRequestAds() const override;
    void reset() override;

    void loadAndShowFormIfRequired(Callback onDismissed) override;
    bool isFormAvailable() const override { return m_isFormLoaded; }
    void loadForm(Callback onLoaded) override;
    void showPrivacyOptionsForm(Callback onDismissed) override;

private:
    bool isConsentRequired(const Request& request) const;
    void showForm(const QString& title, Callback onDismissed);
    void answer(Callback callback, const QString& error = {});
    /// False, after answering with an error or not at all, when the service gives no form.
    bool servesForm(const Callback& callback);

    const Sandbox& m_sandbox;
    SandboxScreen& m_screen;
    QString m_answerFile;
    Status m_status;
    bool m_isFormLoaded = false;
    SandboxCourier m_courier;
};
