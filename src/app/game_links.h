#pragma once

#include "core/core_links.h"

/// Carries the core's calls up to the features.
class GameLinks : public CoreLinks {
public:
    const Puzzle* levelOnBoard() const override { return nullptr; }
    PuzzleType puzzleType() const override { return PuzzleType::RegularPuzzle; }
    QStringList& foundExtraWords() override { return m_extraWords; }
    DailyProgress dailyProgress() const override { return m_daily; }
    void restoreDailyProgress(DailyProgress progress) override { m_daily = progress; }

    void showCredit() override {}
    void onAdsRemoved() override {}

private:
    QStringList m_extraWords;
    DailyProgress m_daily;
};
