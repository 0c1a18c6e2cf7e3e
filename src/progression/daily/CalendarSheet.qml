pragma ComponentBehavior: Bound
import QtQuick
import Duveru.Ui
import Duveru.Progression

// The month's days under the names of the weekdays.
MonthCalendar {
    id: calendar

    objectName: "calendar"
    width: 7 * 120
    height: days.y + Math.ceil(days.children.length / 7) * 128
    visible: false
    container: days
    itemPrefab: Component { CalendarDay {} }

    Row {
        Repeater {
            model: 7

            Caption {
                required property int index

                width: 120
                text: Qt.locale("tr_TR").dayName((Qt.locale().firstDayOfWeek + index) % 7, Locale.ShortFormat)
                color: Theme.softInk
                font.pixelSize: Theme.smallText
            }
        }
    }
    Grid { id: days; y: 56; columns: 7 }
}
