#pragma once

/// Whether a prompt is due. One that answers true marks itself done, unless it says otherwise; the mark
/// waits for the next save. A part of `GameDataController`.
class OneTimePrompts {
public:
    static constexpr auto extraWordKey = "isFirstTimeExtraWord";
    static constexpr auto ratePanelAnsweredKey = "DontAskAgainRatePanel";
    static constexpr auto dailyInformKey = "isTimeToOpenDailyInformPanel";

    static bool isFirstTimeBonusWord();
    static bool isFirstTimeExtraWord();
    static bool isFirstTimeDictionaryInformPnael();
    static bool isTimeToOpenBayramPanel();
    static bool isTimeToOpenDailyInformPanel();
    /// What `isTimeToOpenDailyInformPanel` would answer, without marking anything.
    static bool isDailyInformPanelDue();
    static bool isTimeToShowNoAdsPanel();
    /// True at each of the rate-us levels, until the rate panel records an answer.
    static bool isTimeToOpenRatePanel();
    /// Stays true once it is.
    bool isTimeToOpenSetswipepanelrate() const;

    int swipeLetterThresholdIndex = 10;
};
