/*
 * Holds the game's adjustable values as plain members with initialisers, so the object is complete
 * before any remote data arrives. takeFrom overwrites them in place on the one object that
 * tunables() returns, so a value copied out earlier does not follow a later update.
 */
#pragma once

#include "engine/seconds.h"

#include <QString>

// A reference is all that the declaration below needs, so users of this header do not pull in the
// platform's.
class RemoteSettings;

/// The game's numbers and texts, with their built-in defaults. Read them when they are needed, through
/// `tunables()`, so that a remote update takes effect at the next use.
struct Tunables {
    /// Overrides what the remote settings carry, and keeps the rest.
    void takeFrom(const RemoteSettings& remote);

    // From here to ShowCrosspromobBanner, every member has a row in the table of tunables.cpp. A
    // new one follows the remote settings only once it has a row there too.
    int banner_ads_begin = 2;
    int initial_coin = 200;
    int RandomHintCost = 40;
    int rewarded_video_cost = 20;
    int level_finish_gift_coin = 20;
    int DontLikeAdsIndex = 13;
    int next_notification_day_count = 2;
    int coin_per_invite = 10;
    // A remote value replaces the whole string at once, its "-" and "***" marks included.
    QString noti_type_1 =
        "*** maceran seni bekliyor 🛂 🏃 - *** seni özlüyor👁️- Yeni kelimeler öğrenmeye "
        "var mısın? 📚🤔🧠\uFFFD";
    QString noti_type_2 =
        "Patron bakmıyor *** kelimesini dene! 🙈- Aramızda kalacak 🤐 *** kelimesini oyna!";
    QString noti_type_3 = "Günlük hediyen hazir! 🎁 🎉-Hediyen seni bekliyor! 🎁 👏";

    int MultiHintFirstAppearIndex = 0;
    int MultiHintUnlockIndex = 36;
    int MultiHintCost = 200;
    int PickUpHintFirstAppearIndex = 0;
    int PickUpHintUnlockIndex = 9;
    int PickUpHintCost = 100;
    int FirstFreePickUpHintCount = 2;
    int FirstRamdomPickUpHintCount = 0;
    int FirstMultiHintPickUpHintCount = 2;

    int CoinPack1 = 240;
    int CoinPack2 = 800;
    int CoinPack3 = 1400;
    int CoinPack4 = 3200;
    int CoinPack5 = 7200;
    int CoinPack6 = 20000;
    int StarterKitCoinCount = 500;
    int StarterKitHintCount = 2;
    int DailyBundleCoinCount = 240;
    int DailyBundleHintCount = 1;
    int WeeklyBundleCoinCount = 2000;
    int WeeklyBundleHintCount = 5;
    int SuperBundleCoinCount = 16000;
    int SuperBundleHintCount = 20;
    int StarterBundleOffsetDayCount = 3;

    // Being of a duration type, these take their unit from the literal, while the remote settings
    // supply a bare count for them.
    Seconds WatchButtonFirstWaitingTime = 45s;
    Seconds WatchDurationToDisappear = 30s;
    int ThresholdCreditOfWatchButtonToAppear = 30000;
    Seconds WatchButtonWaitingTime = 180s;
    int ThresholdOfWrongWord = 15;
    Seconds ThresholdOfWaiting = 25s;
    int DailyInformIndex = 15;
    bool FacebookEnabled = false;
    bool ShowCrosspromobBanner = true;

    // Never overridden.
    int DailyPuzzleGift1CoinCount = 25;
    int DailyPuzzleGift2CoinCount = 50;
    int DailyPuzzleGift3CoinCount = 100;
    int DailyPuzzleGift4CoinCount = 500;
    int SekerBundleHintCount = 1;
    int SekerBundleCoinCount = 1000;
    int LokumBundleHintCount = 2;
    int LokumBundleCoinCount = 4000;
    int SectionLevelCount = 10;
    // The two literals join into one string, in which a comma and then a line feed stand between
    // POT-LX1 and Redmi Note 6 Pro.
    QString AndroidNotchDevices =
        "Pixel 3 XL,ONEPLUS A6003,ONEPLUS A6013,ANE-LX1,EML-L09,CLT-L09,SNE-LX1,POT-LX1,\n"
        "Redmi Note 6 Pro,Redmi Note 7,MI 8,Mi A2 Lite,POCOPHONE F1,LM-G710,SM-A505F";
};

Tunables& tunables();
