#include "progression/daily/daily_puzzle_finish_controller.h"

#include "core/core_links.h"
#include "core/progress/game_data_controller.h"
#include "core/services/timer_controller.h"
#include "core/storage/masked_preferences.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/screens/block_ui_controller.h"
#include "gameplay/screens/game_manager.h"
#include "online/account/firebase_database_controller.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "progression/daily/daily_puzzle_controller.h"
#include "progression/daily/month_calendar.h"
#include "progression/daily/month_record.h"
#include "progression/daily/trusted_day.h"

namespace {
constexpr auto stateKey = "DailyPuzzleState";
// Despite their names, these mark what the day check has seen, not what was solved.
constexpr auto seenDayKey = "LastSolvedDailyPuzzle";
constexpr auto seenMonthKey = "LastSolvedDailyPuzzleMonth";

/// From the puzzle's start until the player leaves it, or its result.
bool isBeingPlayed()
{
    return dailyStamps().DailyPuzzlesliderContainer->isVisible() ||
           (levelManager().puzzleType == PuzzleType::DailyPuzzle && levelManager().isEnding());
}
} // namespace

void DailyPuzzleFinishController::start()
{
    if (const int owed = MonthRecord::owedCoins(); owed > 0) {
        MonthRecord::settleOwedCoins(owed);
        progress().addCredit(owed);
        coreLinks().showCredit();
    }
    run(CheckDailyPuzzle());
}

Routine DailyPuzzleFinishController::CheckDailyPuzzle()
{
    for (;;) {
        Log::info("CheckDailyPuzzle");
        co_await waitUntil(isDateKnown);
        currdate = TimerController::instance->currentDate;
        if (takeUpDate() || !isMidnightNear(currdate))
            co_return;
        co_await waitPastMidnight(currdate);
        // Else yesterday's puzzle would lose its record, and then count as the new day's.
        while (isBeingPlayed())
            co_await nextFrame();
    }
}

bool DailyPuzzleFinishController::takeUpDate()
{
    const QDate today = currdate.date();
    const int seenDay = MaskedPreferences::getInt(seenDayKey);
    const int seenMonth = MaskedPreferences::getInt(seenMonthKey);

    Log::info(QString("ay icin %1 == %2").arg(seenMonth).arg(today.month()));
    if (seenMonth != today.month())
        MonthRecord::clear();
    MaskedPreferences::setInt(seenMonthKey, today.month());

    Log::info(QString("gun icin %1 == %2").arg(seenDay).arg(today.dayOfYear()));
    if (seenDay == today.dayOfYear())
        return false;
    SetDailyPuzzleState(DailyPuzzleState::New);
    MaskedPreferences::setInt(seenDayKey, today.dayOfYear());
    drawButton();
    return true;
}

bool DailyPuzzleFinishController::isAvailable() const
{
    return !currdate.isNull() && !progress().DailyPuzzleList.isEmpty();
}

void DailyPuzzleFinishController::SetDailyPuzzleState(DailyPuzzleState state)
{
    if (state == DailyPuzzleState::New)
        progress().ResetDailyPuzzleState();
    preferences().setInt(stateKey, int(state));
}

DailyPuzzleState DailyPuzzleFinishController::GetDailyPuzzleState() const
{
    return DailyPuzzleState(preferences().getInt(stateKey, int(DailyPuzzleState::Solved)));
}

void DailyPuzzleFinishController::SetDailyPuzzleIndex()
{
    const int dayOfYear = currdate.date().dayOfYear();
    DailyPuzzleIndex = int(dayOfYear % progress().DailyPuzzleList.size());
    Log::info(QString("day of year %1 daily puzzle index %2").arg(dayOfYear).arg(DailyPuzzleIndex));
}

Routine DailyPuzzleFinishController::ShowDailyPuzzle()
{
    Node* button = gameManager().DailyPuzzleButtonInMainScreen;
    tween::cancel(button);
    button->setScale(0);
    while (!isDateKnown() || !isAvailable())
        co_await nextFrame();

    drawButton();
    button->show();
    tween::scale(button, 1, 0.3s).ease(Ease::OutBack);

    // The introduction takes the back key and the top bar, which a panel in front may be using. The
    // cloud's news is such a panel, whose button leads away from the welcome screen.
    while (gameManager().ActiveScreen != Screens::WelcomeScreen || cloudSave().isPanelOpen())
        co_await nextFrame();
    if (progress().isTimeToOpenDailyInformPanel() && platform().device->isInternetReachable())
        uiBlocker().BlockForDailyPuzzle();
}

bool DailyPuzzleFinishController::isIntroductionDue() const
{
    // Without the date the button does not come, and once every request for it has failed, neither does
    // the introduction.
    const bool canDateCome = isDateKnown() || TimerController::instance->isAsking();
    return canDateCome && !progress().DailyPuzzleList.isEmpty() && progress().isDailyInformPanelDue() &&
           platform().device->isInternetReachable();
}

void DailyPuzzleFinishController::drawButton()
{
    constexpr int grey = 75;
    const DailyPuzzleState state = GetDailyPuzzleState();
    const bool isSolved = state == DailyPuzzleState::Solved;
    Month->setText(monthName(currdate.date()));
    Day->setText(QString::number(currdate.date().day()));
    Day->setColor(QColor(grey, grey, grey, isSolved ? 190 : 255));
    NotiIcon->setVisible(state == DailyPuzzleState::New);
    FinishedIcon->setVisible(isSolved);
}
