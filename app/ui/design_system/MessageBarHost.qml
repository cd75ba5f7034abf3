import QtQuick
import QtQuick.Controls
import Scrivo.DesignSystem

// The window's message bar: one per window, laid over the page stack, showing the current bar of
// `bars` (queue and timing live in MessageBars). Only the bar itself takes the pointer.
Item {
    id: root
    property MessageBars bars: null
    readonly property AppTheme theme: Theme.current
    readonly property bool shown: bars !== null && bars.visible
    readonly property bool error: bars !== null && bars.error
    readonly property color ink: error ? theme.onError : theme.snackBarContentColor
    readonly property color actionInk: error ? ink : theme.snackBarAction

    Rectangle {
        id: bar
        objectName: "messageBar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: Math.min(root.width - 32, 640)
        implicitHeight: Math.max(48, row.implicitHeight + 2 * 6)
        radius: root.theme.snackBarRadius
        color: root.error ? root.theme.error : root.theme.snackBarBackground
        opacity: root.shown ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 150 } }

        // Swallows clicks so they do not fall through to the page under the bar.
        MouseArea { anchors.fill: parent }

        Row {
            id: row
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 16
            anchors.rightMargin: 8
            spacing: 8

            Text {
                id: message
                objectName: "messageBarText"
                anchors.verticalCenter: parent.verticalCenter
                width: row.width - (action.visible ? action.width + row.spacing : 0)
                                 - (close.visible ? close.width + row.spacing : 0)
                topPadding: 8
                bottomPadding: 8
                text: root.bars ? root.bars.text : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                color: root.ink
                font: root.theme.snackBarContent
            }
            Button {
                id: action
                objectName: "messageBarAction"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.bars !== null && root.bars.actionLabel.length > 0
                flat: true
                text: root.bars ? root.bars.actionLabel : ""
                contentItem: Text {
                    text: action.text
                    textFormat: Text.PlainText
                    color: root.actionInk
                    font: root.theme.snackBarContent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 8
                    color: root.theme.alpha(root.actionInk, action.down ? 0.2 : action.hovered ? 0.1 : 0)
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                onClicked: root.bars.triggerAction()
            }
            AbstractButton {
                id: close
                objectName: "messageBarDismiss"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.bars !== null && root.bars.untilDismissed
                implicitWidth: 32
                implicitHeight: 32
                contentItem: AppIcon {
                    name: "close"
                    size: 18
                    color: root.ink
                }
                background: Item {}
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                onClicked: root.bars.dismiss()
            }
        }
    }
}
