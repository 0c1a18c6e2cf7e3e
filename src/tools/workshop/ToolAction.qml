import QtQuick
import QtQuick.Controls.Basic

Button {
    implicitHeight: 30
    leftPadding: 12
    rightPadding: 12
}
