import QtQuick
import Duveru.Engine
import Duveru.Ui

// One side of a leaf of the passport, hinged on the spine. Past 90 degrees it is seen mirrored.
Node {
    id: leaf

    property string picture: "passport_page"
    // For a picture that is drawn as it lies on the left.
    property bool mirrored: false
    property alias readsAhead: face.readsAhead

    width: 880
    height: 1200
    transformOrigin: Item.Left
    visible: angleY !== 90

    Picture { id: face; anchors.fill: parent; scaleX: leaf.mirrored ? -1 : 1; name: leaf.picture }
}
