#pragma once

#include "monetisation/consent/custom_gdpr.h"
#include "monetisation/consent/zelto_gdpr_utilities.h"

#include <QPointer>

namespace ZeltoStudio::ZeltoLibs::GDPR {

/// Which privacy control the player is offered.
enum class ZeltoGdprType {
    /// The consent platform's privacy-options form.
    Default,
    /// Our own do-not-sell panel.
    Custom,
    None,
};

/// Runs the consent step, and lets the adverts start when it allows them.
class ZeltoGdprManager : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ZeltoStudio::ZeltoLibs::GDPR::CustomGdpr* customGdpr MEMBER customGdpr)

public:
    static constexpr auto DoNotSellKey = "com.zeltogdpr.doNotSell";

    using GameComponent::GameComponent;

    /// The scene's, or else a new one. It lives as long as the game.
    static ZeltoGdprManager* Instance();

    /// The action runs at most once, on the main thread.
    void Init(std::function<void()> initAdManager);

    /// The advert network hears of a change at the next start.
    static bool IsDoNotSell();
    static void setIsDoNotSell(bool doNotSell);

    static ZeltoGdprType GdprType();
    /// While this holds, `GdprType` may still turn from `None` to `Custom`.
    static bool isLookingUpRegion() { return Instance()->m_region.isQuerying(); }

    static void ShowPrivacyOptionsForm();
    static void OpenCustomGdpr();
    static void CloseCustomGdpr();

private:
    void onConsentUpdated(const QString& error);
    void InitAdManager();

    static inline QPointer<ZeltoGdprManager> _instance;

    QPointer<CustomGdpr> customGdpr;
    ZeltoGdprUtilities m_region;
    bool _isInitAdManagerCalled = false;
    std::function<void()> _initAdManager;
};

} // namespace ZeltoStudio::ZeltoLibs::GDPR

using ZeltoStudio::ZeltoLibs::GDPR::ZeltoGdprManager;
using ZeltoStudio::ZeltoLibs::GDPR::ZeltoGdprType;
