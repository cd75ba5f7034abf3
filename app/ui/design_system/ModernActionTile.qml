import QtQuick
import QtQuick.Layouts
import Scrivo.DesignSystem

// An action tile: icon box, optional shortcut badge, title and two lines of description in a
// highlighted card. It has no tap action of its own; the caller wraps it in one.
Item {
    id: root
    property string icon             // a Material icon name (AppIcon)
    property string title
    property string description
    property string shortcutLabel    // empty: no badge
    // Under the description, what the hotkey does now (HotkeyBindingNote); empty: nothing.
    property string command
    property string bindingNote
    property color accentColor: Theme.current.primary
    property alias backdrop: card.backdrop
    readonly property AppTheme theme: Theme.current

    implicitWidth: 240
    implicitHeight: card.implicitHeight

    GlossyCard {
        id: card
        anchors.fill: parent
        implicitHeight: column.implicitHeight + 24
        padding: 12
        accentColor: root.accentColor
        highlighted: true

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Rectangle {
                    implicitWidth: 38
                    implicitHeight: 38
                    radius: 10
                    color: root.theme.alpha(root.accentColor, 0.13)
                    AppIcon {
                        anchors.centerIn: parent
                        name: root.icon
                        size: 20
                        color: root.accentColor
                    }
                }
                Item { Layout.fillWidth: true }
                ShortcutBadge {
                    visible: root.shortcutLabel.length > 0
                    label: root.shortcutLabel
                }
            }
            Text {
                objectName: "tileTitle"
                Layout.fillWidth: true
                Layout.topMargin: 12
                text: root.title
                textFormat: Text.PlainText
                color: root.theme.onSurface
                font.pixelSize: root.theme.titleSmall.pixelSize
                font.weight: 800
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Text {
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: root.description
                textFormat: Text.PlainText
                color: root.theme.onSurfaceVariant
                font: root.theme.bodySmall
                lineHeight: root.theme.bodyLineHeight
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            HotkeyBindingNote {
                Layout.fillWidth: true
                Layout.topMargin: 6
                command: root.command
                note: root.bindingNote
            }
        }
    }
    // The ink response: a hover and press wash with the pointing hand.
    Rectangle {
        anchors.fill: parent
        radius: 12
        color: root.theme.onSurface
        opacity: hover.pressed ? 0.10 : hover.containsMouse ? 0.04 : 0
        Behavior on opacity { NumberAnimation { duration: 120 } }
    }
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
        property bool pressed: false
    }
}
