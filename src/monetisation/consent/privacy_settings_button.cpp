/*
 * Offers the privacy button where a consent regime applies, and opens the form that belongs to it.
 */
#include "monetisation/consent/privacy_settings_button.h"

#include "monetisation/consent/consent_texts.h"
#include "monetisation/consent/zelto_gdpr_manager.h"

namespace ZeltoStudio::ZeltoLibs::GDPR {

void PrivacySettingsButton::wake()
{
    connect(_showConsentButton, &ButtonNode::clicked, this, &PrivacySettingsButton::openPrivacyControl);
    // The scene wakes before the consent step has run, so the regime is asked for when the panel opens.
    connect(_showConsentButton->parentItem(), &QQuickItem::visibleChanged, this,
            [this] { run(showIfOffered()); });
    // A panel that is already visible sends no visibleChanged, so the first check is made here.
    run(showIfOffered());
    if (autoLocalization)
        _showConsentButton->setText(ConsentTexts::current().privacyButton);
}

Routine PrivacySettingsButton::showIfOffered()
{
    if (!_showConsentButton->parentItem()->isVisible())
        co_return;
    const auto show = [this] {
        _showConsentButton->setVisible(ZeltoGdprManager::GdprType() != ZeltoGdprType::None);
    };
    // Shows what is known now, then waits for the region lookup and looks again, because its
    // result may change the regime. If no lookup is running, the second call merely confirms the
    // first.
    show();
    co_await waitUntil([] { return !ZeltoGdprManager::isLookingUpRegion(); });
    show();
}

void PrivacySettingsButton::openPrivacyControl()
{
    // Asked again at the click; None opens nothing.
    const ZeltoGdprType type = ZeltoGdprManager::GdprType();
    if (type == ZeltoGdprType::Default)
        ZeltoGdprManager::ShowPrivacyOptionsForm();
    else if (type == ZeltoGdprType::Custom)
        ZeltoGdprManager::OpenCustomGdpr();
}

} // namespace ZeltoStudio::ZeltoLibs::GDPR
