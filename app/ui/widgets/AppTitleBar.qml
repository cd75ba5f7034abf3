import QtQuick
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// The window's own title bar: leading button, drag area with the title and status dot, actions,
// and the window buttons. Dragging the empty area moves the window; a double click maximises or
// restores it.
Item {
    id: root
    property Component leading: null
    property Component title: null
    property list<Component> actions
    property var statusDot: null        // a TitleBarStatusDot value, or nothing
    property string statusText
    property var closeHandler: null
    property Item backdrop: null        // the content behind the bar, blurred when given
    readonly property AppTheme theme: Theme.current
    implicitHeight: 46
    height: implicitHeight

    // Backdrop blur of what lies behind the bar, made only when there is a backdrop: from its own
    // file, so that the effects module and its shaders are loaded only then.
    Loader {
        anchors.fill: parent
        active: root.backdrop !== null
        source: "TitleBarBackdropBlur.qml"
        onLoaded: item.backdrop = Qt.binding(() => root.backdrop)
    }
    Rectangle {
        anchors.fill: parent
        color: root.theme.alpha(root.theme.surface, root.theme.dark ? 0.78 : 0.85)
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: root.theme.dark ? root.theme.alpha("#FFFFFF", 0.07) : root.theme.alpha(root.theme.outline, 0.7)
    }

    RowLayout {
        anchors.fill: parent
        anchors.bottomMargin: 1
        spacing: 0
        Loader {
            active: root.leading !== null
            visible: active
            sourceComponent: root.leading
        }
        Item {
            id: dragArea
            Layout.fillWidth: true
            Layout.fillHeight: true
            // The move starts once the pointer has moved past the drag threshold, so a double click
            // keeps its second press.
            MouseArea {
                objectName: "titleBarDragArea"
                anchors.fill: parent
                property point pressedAt
                property bool moving: false
                onPressed: (mouse) => { pressedAt = Qt.point(mouse.x, mouse.y); moving = false }
                onPositionChanged: (mouse) => {
                    if (moving || !pressed) return
                    if (Math.abs(mouse.x - pressedAt.x) + Math.abs(mouse.y - pressedAt.y) >= Qt.styleHints.startDragDistance) {
                        moving = true
                        WindowActions.startMove()
                    }
                }
                onDoubleClicked: WindowActions.toggleMaximize()
            }
            RowLayout {
                anchors.left: parent.left
                anchors.leftMargin: root.leading ? 0 : 12
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - anchors.leftMargin)
                spacing: 8
                Loader {
                    Layout.fillWidth: true
                    Layout.maximumWidth: implicitWidth
                    sourceComponent: root.title
                }
                StatusDotWidget {
                    visible: root.statusDot !== null && root.statusDot !== undefined
                    dot: visible ? root.statusDot : TitleBarStatusDot.Idle
                    tooltip: root.statusText
                }
            }
        }
        Repeater {
            model: root.actions
            delegate: Loader { sourceComponent: modelData }
        }
        WindowControls {
            closeHandler: root.closeHandler
        }
    }
}
