#pragma once

#include "engine/game_component.h"
#include "engine/node.h"

#include <QDate>
#include <QQmlComponent>

/// The month's name in Turkish capitals, whatever the culture: "NİSAN".
QString monthName(QDate date);

/// The days of this month, a week in a row, with the stars gained on each.
class MonthCalendar : public Node {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, container, CalendarContainer)
    SCENE_REF(QQmlComponent, itemPrefab, CalendarItemPrefab)

public:
    using Node::Node;

    /// Rebuilds the calendar and leaves it hidden: its days draw themselves when it is shown.
    void SetCalendar(QDate today);
    void ClearCalendar();
    void popIn();
};
