import QtQuick
import QtQuick.Controls
import Scrivo
import Scrivo.DesignSystem

// One window button: a 36 px box that lights up under the pointer (red for Close).
Rectangle {
    id: root
    property string icon
    property string tooltip
    property bool isClose: false
    property bool hovered: false
    signal tapped()
    readonly property AppTheme theme: Theme.current

    Accessible.role: Accessible.Button
    Accessible.name: tooltip
    Accessible.onPressAction: root.tapped()
    implicitWidth: 36
    implicitHeight: 36
    radius: 8
    color: !hovered ? "transparent"
         : isClose ? "#E81123"
         : theme.dark ? theme.alpha("#FFFFFF", 0.1) : theme.alpha("#000000", 0.07)
    Behavior on color { ColorAnimation { duration: 120 } }

    AppIcon {
        anchors.centerIn: parent
        name: root.icon
        size: 15
        color: root.isClose && root.hovered ? "#FFFFFF" : root.theme.onSurfaceVariant
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: root.hovered = true
        onExited: root.hovered = false
        onClicked: root.tapped()
    }
    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: tooltip
}
