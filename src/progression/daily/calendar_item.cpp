/*
 * Draws one calendar day from its public fields each time the item becomes visible. The fields
 * must therefore be set before it is shown; changing them later redraws nothing until it is hidden
 * and shown again.
 */
#include "progression/daily/calendar_item.h"

CalendarItem::CalendarItem(QQuickItem* parent) : Node(parent)
{
    connect(this, &Node::visibleChanged, this, [this] {
        if (isVisible() && ItemDayofMonth > 0)
            draw();
    });
}

void CalendarItem::draw()
{
    // With NowDayofMonth 12, day 9 gets a shield and stars, and day 15 only its number.
    const bool hasCome = ItemDayofMonth <= NowDayofMonth;
    const bool isToday = ItemDayofMonth == NowDayofMonth;
    Shield->setVisible(hasCome);
    EnabledDayofMonthText->setVisible(hasCome);
    DisabledDayofMonthText->setVisible(!hasCome);
    (hasCome ? EnabledDayofMonthText : DisabledDayofMonthText)->setText(QString::number(ItemDayofMonth));

    for (int i = 0; i < starsPerDay; ++i) {
        // A GainedStar of 2 lights the first two stars and dims the third.
        if (!hasCome)
            stars()[i]->hide();
        else if (i < GainedStar)
            EnableStar(stars()[i]);
        else
            DisableStar(stars()[i]);
    }

    EnabledDayofMonthText->setColor(isplayed ? Qt::white : DisabledDayofMonthText->color());
    Shield->setName(isToday ? ColoredSprite : WhiteSprite);
    Shield->setColor(isToday ? Qt::white : isplayed ? EnabledColor : DisabledColor);
}

void CalendarItem::EnableStar(Node* star) const
{
    star->setColor(EnabledStarColor);
    star->show();
}

void CalendarItem::DisableStar(Node* star) const
{
    star->setColor(DisabledStarColor);
    star->show();
}
