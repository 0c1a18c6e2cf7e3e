/*
 * Fills in the two holiday bundles and counts down the time they have left. The present method
 * takes that time from the date, and update lowers it by the frame time, then withdraws the offer
 * when it runs out.
 */
#include "monetisation/shop/holiday_offer.h"

#include "core/services/timer_controller.h"
#include "gameplay/screens/game_manager.h"
#include "monetisation/shop/offers.h"
#include "monetisation/shop/shop_controller.h"
#include "monetisation/shop/shop_shelves.h"
#include "monetisation/shop/shop_texts.h"

namespace {
/// The offer lasts until this day begins.
const QDate holidayEnd(2019, 9, 1);
} // namespace

void HolidayOffer::present()
{
    ShopShelves::describe(*Offers::find(Offer::Bundle, Offers::Seker), SekerBundle2);
    ShopShelves::describe(*Offers::find(Offer::Bundle, Offers::Lokum), LokumBundle2);

    const QDateTime end = holidayEnd.startOfDay();
    const QDateTime now = TimerController::instance->currentDate;
    // At noon on 31 August 2019 twelve hours are left. With no known date the remaining time is
    // not touched; it begins at zero, which update treats as ended.
    if (!now.isNull() && now < end) {
        RemainingTimeinSecondsForBayramBundle = std::chrono::milliseconds(now.msecsTo(end));
        showCountdown();
    }
}

void HolidayOffer::update()
{
    const Screens screen = gameManager().ActiveScreen;
    // On other screens the count stands still until one of these two returns or present sets it
    // afresh.
    if (screen != Screens::ShopPanel && screen != Screens::BayramPanel)
        return;
    if (RemainingTimeinSecondsForBayramBundle > 0s) {
        RemainingTimeinSecondsForBayramBundle -= frameLoop().deltaTime();
        showCountdown();
        return;
    }
    // Reached on every frame spent on these screens after the time is up, so both steps must bear
    // repeating.
    m_shopRow->setVisible(false);
    if (screen == Screens::BayramPanel)
        shop().withdrawBayramPanel();
}

void HolidayOffer::showCountdown()
{
    m_shopRow->setVisible(true);
    const QString text = remainingTimeText(RemainingTimeinSecondsForBayramBundle);
    SekerbundleTimerText->setText(text);
    LokumbundleTimerText->setText(text);
}
