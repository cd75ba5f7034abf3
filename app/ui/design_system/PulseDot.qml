import QtQuick
import Qt5Compat.GraphicalEffects

// A 6 px dot that breathes between half and full opacity, 1800 ms each way, with a soft glow.
Item {
    id: root
    property color color
    property real level: 0.5
    implicitWidth: 6
    implicitHeight: 6

    SequentialAnimation on level { // qmllint disable property
        running: root.visible
        loops: Animation.Infinite
        NumberAnimation { from: 0.5; to: 1.0; duration: 1800; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 1.0; to: 0.5; duration: 1800; easing.type: Easing.InOutQuad }
    }
    RectangularGlow {
        anchors.fill: parent
        glowRadius: 2
        spread: 0.2
        cornerRadius: 5
        color: Qt.rgba(root.color.r, root.color.g, root.color.b, root.level * 0.5)
    }
    Rectangle {
        anchors.fill: parent
        radius: 3
        color: Qt.rgba(root.color.r, root.color.g, root.color.b, root.level)
    }
}
