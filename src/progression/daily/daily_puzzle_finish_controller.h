#pragma once

#include "core/services/singletons.h"
#include "ui/text_node.h"

#include <QDateTime>

Q_MOC_INCLUDE("progression/daily/daily_result_panel.h")

class DailyResultPanel;

/// How far today's puzzle has come. The numbers are stored.
enum class DailyPuzzleState { New = 1, Solving = 2, Solved = 3 };

/// The front door of the daily puzzle. It follows the trusted date from day to day, picks today's puzzle
/// and shows the welcome screen's button.
class DailyPuzzleFinishController : public GameComponent,
                                    public SingletonBehaviour<DailyPuzzleFinishController> {
    Q_OBJECT
    QML_ELEMENT
    // What is on the welcome screen's button.
    SCENE_REF(TextNode, month, Month)
    SCENE_REF(TextNode, day, Day)
    SCENE_REF(Node, finishedIcon, FinishedIcon)
    SCENE_REF(Node, notiIcon, NotiIcon)

public:
    SCENE_REF(DailyResultPanel, resultPanel, resultPanel)

    /// Whether the day is known, and there is a puzzle for it.
    bool isAvailable() const;

    /// `New` also drops the record of the puzzle in progress.
    void SetDailyPuzzleState(DailyPuzzleState state);
    DailyPuzzleState GetDailyPuzzleState() const;
    /// Makes today's puzzle the one at `DailyPuzzleIndex`.
    void SetDailyPuzzleIndex();

    /// Pops the welcome screen's button in, as soon as the day is known.
    Routine ShowDailyPuzzle();
    /// Whether the button, once it pops in, will introduce the daily puzzle. False while it cannot pop in
    /// at all, the date having failed.
    bool isIntroductionDue() const;

    int DailyPuzzleIndex = 0;
    /// The trusted date as it stood at the last day check. Null before the first.
    QDateTime currdate;

protected:
    void start() override;

private:
    Routine CheckDailyPuzzle();
    /// Takes up `currdate`'s month and day, and tells whether the day is a new one.
    bool takeUpDate();
    void drawButton();
};

inline DailyPuzzleFinishController& dailyPuzzle()
{
    return *DailyPuzzleFinishController::instance;
}
