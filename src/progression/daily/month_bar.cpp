/*
 * Draws the month's star total on a meter and places the gifts along it by their thresholds.
 * SetGiftCointCounts has to run before SetGiftPositions and before a total is shown, since both
 * read the thresholds that it sets.
 */
#include "progression/daily/month_bar.h"

#include "engine/tween.h"
#include "progression/daily/month_record.h"

void MonthBar::SetGiftCointCounts()
{
    for (size_t i = 0; i < gifts().size(); ++i) {
        gifts()[i]->setText(QString::number(monthGifts()[i].coins));
        gifts()[i]->setThreshold(monthGifts()[i].threshold);
    }
}

void MonthBar::SetGiftPositions()
{
    // On a container 500 wide, a threshold of 15 out of 50 lands at 150.
    for (MonthGiftNode* gift : gifts())
        gift->setOffset({GiftContainer->width() * gift->threshold() / fullMonthStars, 0});
}

void MonthBar::SetStampPercentage(int stars)
{
    showTotal(stars);
    TotalGainedStarText->setVisible(stars < fullMonthStars);
    SliderStar->setScale(1);
}

void MonthBar::takeStar(int stars)
{
    showTotal(stars);
    tween::pulse(SliderStar, 1.2, 0.1s);
}

void MonthBar::showTotal(int stars)
{
    // The meter stops at full, while the text and the gifts still use the whole total.
    DailyPuzzleFinisSlider->setValue(double(std::min(stars, fullMonthStars)) / fullMonthStars);
    TotalGainedStarText->setText(QString::number(stars));
    for (MonthGiftNode* gift : gifts())
        gift->setReached(stars >= gift->threshold());
}
