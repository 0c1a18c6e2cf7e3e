import QtQuick
import Duveru.Ui

// Buys an offer. It shows a cart until the store has told its price.
PillButton {
    objectName: "PriceBg"
    width: 280
    height: 116
    textSize: 42
    text: price.text
    icon: price.text ? "" : "cart"

    TextNode { id: price; objectName: "PriceText" }
}
