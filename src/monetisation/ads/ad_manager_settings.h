/*
 * Gives typed access to the advert settings, looking a value up anew whenever it is asked for. The
 * AdMob units pass through one switch that can replace them all with test units; the MAX and
 * Amazon ids are read as they stand.
 */
#pragma once

#include "platform/settings.h"

namespace ZeltoStudio::ZeltoLibs::AdsManager::Core {

/// The unit ids and switches under "ads" in the settings. The iOS ids there are for a later port.
class AdManagerSettings {
public:
    // Used instead of the configured units while `isAdMobTestModeActive` is set.
    static constexpr auto AdMobBannerAdTestID = "ca-app-pub-3940256099942544/6300978111";
    static constexpr auto AdMobInterstitialAdTestID = "ca-app-pub-3940256099942544/1033173712";
    static constexpr auto AdMobRewardedAdTestID = "ca-app-pub-3940256099942544/5224354917";

    explicit AdManagerSettings(const Settings& settings) : m_settings(settings) {}

    bool IsAdMobInterstitialBackFillUse() const { return flag("isAdMobInterstitialBackFillUse"); }
    // Read when AdMob has initialized, to decide whether a second rewarded element is made.
    bool IsAdMob2NdRewardedBackFillUse() const { return flag("isAdMob2NdRewardedBackFillUse"); }

    QString SDKKey() const { return text("maxSdkKey"); }
    QString MaxBannerAdUnitId() const { return text("maxAndroidBannerAdUnitId"); }
    QString MaxInterstitialAdUnitId() const { return text("maxAndroidInterstitialAdUnitId"); }
    QString MaxRewardedAdUnitId() const { return text("maxAndroidRewardedAdUnitId"); }

    QString AdMobBannerAdUnitId() const
    {
        return adMobUnit("adMobAndroidBannerAdUnitId", AdMobBannerAdTestID);
    }
    QString AdMobInterstitialAdUnitId() const
    {
        return adMobUnit("adMobAndroidInterstitialAdUnitId", AdMobInterstitialAdTestID);
    }
    QString AdMobRewardedAdUnitId() const
    {
        return adMobUnit("adMobAndroidRewardedAdUnitId", AdMobRewardedAdTestID);
    }
    // In test mode this equals `AdMobRewardedAdUnitId`, so both rewarded elements then load from
    // the same unit.
    QString AdMobRewardedAdUnitIdSecond() const
    {
        return adMobUnit("adMobAndroidRewardedAdUnitIdSecond", AdMobRewardedAdTestID);
    }

    bool IsAmazonTestModeActive() const { return flag("isAmazonTestModeActive"); }
    bool IsAmazonVideoInterstitialAdShow() const { return flag("isAmazonVideoInterstitialAdShow"); }
    QString AmazonAppId() const { return text("amazonAndroidAppId"); }
    QString AmazonBannerSlotId() const { return text("amazonAndroidBannerSlotId"); }
    QString AmazonVideoInterstitialSlotId() const { return text("amazonAndroidVideoInterstitialSlotId"); }
    QString AmazonRewardedVideoSlotId() const { return text("amazonAndroidRewardedVideoSlotId"); }

private:
    // Names are given without their section: "isAmazonTestModeActive" is looked up as
    // "ads.isAmazonTestModeActive".
    bool flag(const QString& name) const { return m_settings.flag("ads." + name); }
    QString text(const QString& name) const { return m_settings.text("ads." + name); }

    QString adMobUnit(const QString& name, const QString& testUnit) const
    {
        // The switch is read on each call, so a unit is chosen at the moment of its request.
        return flag("isAdMobTestModeActive") ? testUnit : text(name);
    }

    // Not owned. A copy of this object, such as the one `AdManager` keeps, refers to the same
    // settings, which must outlive them all.
    const Settings& m_settings;
};

} // namespace ZeltoStudio::ZeltoLibs::AdsManager::Core
