/*
 * Declares the calls that core code makes upwards, answered in `app/` where the features are
 * known. They reach this object through `coreLinks()`, so core needs only the abstract base.
 */
#pragma once

#include "core/core_links.h"

/// Carries the core's calls up to the features.
class GameLinks : public CoreLinks {
public:
    const Puzzle* levelOnBoard() const override;
    PuzzleType puzzleType() const override;
    bool areRemindersAllowed() const override;
    QStringList& foundExtraWords() override;
    DailyProgress dailyProgress() const override;
    void restoreDailyProgress(DailyProgress progress) override;

    void uploadProgress() override;
    void reportScore(qint64 score) override;

    void showCredit() override;
    void onAdsRemoved() override;
    void countFinishedLevel() override;
};
