import QtQuick
import Qt5Compat.GraphicalEffects

// What lies behind the title bar (`backdrop`), blurred.
Item {
    id: root
    property Item backdrop: null

    ShaderEffectSource {
        id: behind
        anchors.fill: parent
        visible: false
        sourceItem: root.backdrop
        sourceRect: root.backdrop ? root.mapToItem(root.backdrop, 0, 0, root.width, root.height) : Qt.rect(0, 0, 0, 0)
    }
    GaussianBlur {
        anchors.fill: parent
        source: behind
        deviation: 24
        radius: 48
        samples: 97
    }
}
