#pragma once

#include "engine/game_component.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace ZeltoStudio::ZeltoLibs::GDPR {

/// Opens the links of the do-not-sell panel's text.
class CustomGdprTermsAndPrivacyTMP : public GameComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void openLink(const QString& address) { platform().device->openUrl(QUrl(address)); }
};

} // namespace ZeltoStudio::ZeltoLibs::GDPR
