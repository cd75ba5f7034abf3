import QtQuick
import Qt5Compat.GraphicalEffects

// What lies behind a card (`backdrop`), blurred and clipped to the card's rounded shape.
Item {
    id: root
    property Item backdrop: null

    Rectangle {
        id: shape
        anchors.fill: parent
        radius: 12
        color: "black"
        visible: false
    }
    Item {
        anchors.fill: parent
        layer.enabled: true
        layer.effect: OpacityMask { maskSource: shape }
        layer.smooth: true
        ShaderEffectSource {
            id: behind
            anchors.fill: parent
            sourceItem: root.backdrop
            live: true
            hideSource: false
            visible: false
            sourceRect: root.backdrop ? root.mapToItem(root.backdrop, 0, 0, root.width, root.height) : Qt.rect(0, 0, 0, 0)
        }
        GaussianBlur {
            anchors.fill: parent
            source: behind
            deviation: 18
            radius: 36
            samples: 73
        }
    }
}
