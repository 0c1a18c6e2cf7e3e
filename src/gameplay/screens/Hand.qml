import QtQuick
import Duveru.Engine
import Duveru.Ui

// A pointing hand. The node's position is the tip of its finger.
Node {
    scale: 0

    Picture { x: -62; y: -14; width: 180; height: 180; name: "hand"; readsAhead: true }
}
