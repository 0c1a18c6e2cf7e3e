import QtQuick
import Duveru.Ui
import Duveru.Progression

// A day of the calendar. Everything on it is in proportion to its width.
CalendarItem {
    id: day

    // The measures below are for the width that a day has in the calendar.
    readonly property real unit: width / 120

    width: 120
    height: 128 * unit
    shield: shieldPicture
    star1: first
    star2: second
    star3: third
    enabledDayText: number
    disabledDayText: comingNumber
    enabledColor: Theme.blue
    disabledColor: Theme.card
    enabledStarColor: Theme.gold
    disabledStarColor: "#d9cdb8"
    coloredSprite: "shield_today"
    whiteSprite: "shield_white"

    Picture { id: shieldPicture; objectName: "Shield"; x: 4 * day.unit; width: 112 * day.unit; height: width }
    Label { id: number; objectName: "number"; y: 14 * day.unit; width: day.width; height: 60 * day.unit; size: 44 * day.unit }
    Label { id: comingNumber; objectName: "comingNumber"; anchors.fill: number; size: number.size; color: Theme.softInk }

    Picture { id: first; objectName: "Star1"; x: 8 * day.unit; y: 70 * day.unit; width: 38 * day.unit; height: width; name: "star_white" }
    Picture { id: third; objectName: "Star3"; x: 74 * day.unit; y: first.y; width: first.width; height: width; name: first.name }
    Picture { id: second; objectName: "Star2"; x: 41 * day.unit; y: 82 * day.unit; width: first.width; height: width; name: first.name }
}
