#pragma once

#include "engine/game_component.h"
#include "progression/daily/month_gift_node.h"
#include "ui/meter_node.h"

/// The bar of this month's stars, with the four gifts along it.
class MonthBar : public Node {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(MeterNode, slider, DailyPuzzleFinisSlider)
    SCENE_REF(TextNode, totalText, TotalGainedStarText)
    SCENE_REF(QQuickItem, giftContainer, GiftContainer)
    SCENE_REF(MonthGiftNode, gift1, Gift1)
    SCENE_REF(MonthGiftNode, gift2, Gift2)
    SCENE_REF(MonthGiftNode, gift3, Gift3)
    SCENE_REF(MonthGiftNode, gift4, Gift4)

public:
    /// What today's stars fly into.
    SCENE_REF(Node, sliderStar, SliderStar)

    using Node::Node;

    void SetGiftCointCounts();
    void SetGiftPositions();
    /// Shows a total, without its number once the bar is full.
    void SetStampPercentage(int stars);
    /// Shows the total that a star has just made by landing.
    void takeStar(int stars);

private:
    std::array<MonthGiftNode*, 4> gifts() const { return {Gift1, Gift2, Gift3, Gift4}; }
    void showTotal(int stars);
};
