#pragma once

#include "engine/game_component.h"
#include "progression/daily/stamp_rules.h"
#include "ui/picture.h"
#include "ui/text_node.h"

/// One day of the month: its number on a shield, and its three stars. It draws itself when it is shown.
class CalendarItem : public Node {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, shield, Shield)
    SCENE_REF(Node, star1, Star1)
    SCENE_REF(Node, star2, Star2)
    SCENE_REF(Node, star3, Star3)
    /// The number of today or a past day, and that of a day to come.
    SCENE_REF(TextNode, enabledDayText, EnabledDayofMonthText)
    SCENE_REF(TextNode, disabledDayText, DisabledDayofMonthText)

    SCENE_VALUE(QColor, enabledColor, EnabledColor, Qt::white)
    SCENE_VALUE(QColor, disabledColor, DisabledColor, Qt::gray)
    SCENE_VALUE(QColor, enabledStarColor, EnabledStarColor, Qt::white)
    SCENE_VALUE(QColor, disabledStarColor, DisabledStarColor, Qt::gray)
    /// The shield of today, and that of the other days, which is tinted.
    SCENE_VALUE(QString, coloredSprite, ColoredSprite, {})
    SCENE_VALUE(QString, whiteSprite, WhiteSprite, {})

public:
    explicit CalendarItem(QQuickItem* parent = nullptr);

    std::array<Node*, starsPerDay> stars() const { return {Star1, Star2, Star3}; }

    int GainedStar = 0;
    int NowDayofMonth = 0;
    /// 0 in a cell that only keeps a place.
    int ItemDayofMonth = 0;
    bool isplayed = false;

private:
    void draw();
    void EnableStar(Node* star) const;
    void DisableStar(Node* star) const;
};
