#pragma once

#include "progression/daily/calendar_item.h"
#include "progression/daily/month_bar.h"
#include "progression/daily/month_calendar.h"
#include "progression/daily/month_record.h"
#include "ui/button_node.h"
#include "ui/popup_node.h"

/// The panel of the daily puzzle: today's stars, the month's gifts and the calendar.
/// A part of `DailyPuzzleFinishController`.
class DailyResultPanel : public GameComponent {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(PopupNode, panel, DailyPuzzleFinishPanel)
    SCENE_REF(TextNode, monthText, MonthText)
    SCENE_REF(MonthBar, monthBar, m_monthBar)
    SCENE_REF(MonthCalendar, calendar, m_calendar)
    /// Today's large cell, and the copy of one of its stars that flies.
    SCENE_REF(CalendarItem, todayItem, FinishPuzzleItem)
    SCENE_REF(QQmlComponent, flyingStar, m_flyingStar)

    SCENE_REF(Node, giftPanel, GiftPanel)
    SCENE_REF(ButtonNode, collectButton, CollectButton)
    SCENE_REF(ButtonNode, doubleCollectButton, DoubleCollectButton)

    SCENE_REF(ButtonNode, continueButton, Continue)
    SCENE_REF(ButtonNode, playButton, PlayDailyGift)
    SCENE_REF(TextNode, playButtonDayText, FinishedButtonDayText)
    SCENE_REF(Node, comeBackPanel, ComeBackPanel)

public:
    /// Not after a solve, when the only way out is `ContinueClick`.
    VIEW_STATE(bool, hasCloseButton, setHasCloseButton, false)

    /// Records the day that has just been solved, with its stars, at its last word.
    void recordSolvedDay();
    /// Then clears the board and plays out the result.
    Routine OpenDailyGiftFinishPanelAfterFinish();
    /// From the welcome screen.
    void OpenDailyGiftFinishPanel();
    /// Back to the welcome screen.
    Q_INVOKABLE void CloseDailyGiftFinishPanel();

    Q_INVOKABLE void Collect();
    Q_INVOKABLE void OnDailyPuzzleWatch2XButtonClicked();
    /// Whoever is answered true pays the gift. That happens once for each offer.
    bool claimGift();
    /// Takes the offer away once the video that doubles the gift has been watched.
    void AfterDaily2XClosed() { replaceOfferByCalendar(); }

    Q_INVOKABLE void ContinueClick();
    Q_INVOKABLE void PlayOnDailyScreenClick();
    Q_INVOKABLE void CloseComeBackPanel();

    /// The coins of the gift that was offered last.
    int gifttogive = noGift;

private:
    Routine clearLevel();
    void setUpAndOpen(int totalStars);
    void close();
    void SetMonthText();
    void showResult(DayResult result);

    Routine AnimateGaindedStars(DayResult result);
    Routine AnimateGaindedStarsForFullSlider(DayResult result);
    /// Takes a star out of today's cell, and gives a copy in its place that is sharp up to that scale.
    Node* liftStar(int index, double largestScale);
    void offerGift();
    void replaceOfferByCalendar();
    void HidePuzzleFinishItemShowCalendar();
    void OpenComeBackPanel();

    bool m_isGiftOnOffer = false;
    DayResult m_solvedDay;
};
