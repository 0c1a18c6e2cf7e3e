#pragma once

/// Who asked for the rewarded video, which decides what a completed view pays.
enum class RewardedVideoSource {
    DailyGift2X,
    FinishPuzzle2X,
    AfterShopPanelClosed,
    InGame,
    Wheel,
    None,
    DailyPuzzle2X,
    DailyTask,
    FinishQuotaPuzzle2X,
};
