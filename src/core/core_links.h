#pragma once

#include "core/progress/puzzle.h"

/// What the daily record keeps beside the words.
struct DailyProgress {
    int puzzleIndex = 0;
    int stampCount = 0;
};

/// The core's few calls up into the features. `app/` implements them; each runs at once.
class CoreLinks {
public:
    /// There is one at a time; `coreLinks()` gives it.
    CoreLinks();
    Q_DISABLE_COPY_MOVE(CoreLinks)
    virtual ~CoreLinks();

    /// Null while there is none.
    virtual const Puzzle* levelOnBoard() const = 0;
    virtual PuzzleType puzzleType() const = 0;
    virtual bool areRemindersAllowed() const = 0;
    virtual QStringList& foundExtraWords() = 0;
    virtual DailyProgress dailyProgress() const = 0;
    virtual void restoreDailyProgress(DailyProgress progress) = 0;

    /// Both are dropped unless the player has signed in.
    virtual void uploadProgress() = 0;
    virtual void reportScore(qint64 score) = 0;

    /// Writes the balance onto the shop button.
    virtual void showCredit() = 0;
    virtual void onAdsRemoved() = 0;
    /// A level was solved for the first time.
    virtual void countFinishedLevel() = 0;
};

CoreLinks& coreLinks();
