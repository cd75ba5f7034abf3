import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo.DesignSystem

// Covers the whole window while a required update from the Store is missing. It offers no way to
// dismiss it, and takes every click, scroll and key meant for what lies beneath.
FocusScope {
    id: overlay

    property string version: ""
    property var notes: null // text or nothing
    signal openStore()

    readonly property bool dark: Material.theme === Material.Dark
    readonly property color textColor: dark ? "#F5F7FB" : "#131722"
    // The body-small style's grey of the theme: #9E9E9E reads 2.7:1 on the light card.
    readonly property color grey: Theme.current.bodySmallColor
    readonly property bool notesShown: StoreUpdatePrompts.showsNotes(notes)

    anchors.fill: parent
    focus: true
    Keys.onPressed: (event) => event.accepted = true

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 210 / 255)
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    Rectangle {
        id: card
        objectName: "overlayCard"
        anchors.centerIn: parent
        width: Math.max(0, Math.min(420, overlay.width - 2 * 32))
        height: column.implicitHeight + 2 * 28
        radius: 12
        color: overlay.dark ? "#111C2C" : "#FFFFFF"
        border.width: 1
        border.color: overlay.dark ? "#29364D" : "#D5DDE8"

        ColumnLayout {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 28
            spacing: 0

            AppIcon {
                Layout.alignment: Qt.AlignHCenter
                name: "system_update"
                size: 48
                color: "#2196F3"
            }
            Item { implicitHeight: 16 }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: StoreUpdatePrompts.overlayTitle
                color: overlay.textColor
                font.pixelSize: 18
                font.weight: 700
            }
            Item { implicitHeight: 12 }
            Label {
                objectName: "overlayMessage"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: StoreUpdatePrompts.overlayMessage(overlay.version)
                textFormat: Text.PlainText
                color: overlay.textColor
                font.pixelSize: 14
                lineHeight: 1.35
            }
            Item {
                implicitHeight: 8
                visible: overlay.notesShown
            }
            Label {
                objectName: "overlayNotes"
                Layout.fillWidth: true
                visible: overlay.notesShown
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: overlay.notesShown ? overlay.notes : ""
                textFormat: Text.PlainText
                color: overlay.grey
                font.pixelSize: 12
                lineHeight: 1.35
            }
            Item { implicitHeight: 20 }
            Button {
                id: openButton
                objectName: "openStoreButton"
                Layout.fillWidth: true
                focus: true
                padding: 0
                leftPadding: 16
                rightPadding: 16
                topPadding: 10
                bottomPadding: 10
                leftInset: 0
                rightInset: 0
                topInset: 0
                bottomInset: 0
                implicitHeight: Math.max(40, implicitContentHeight + topPadding + bottomPadding)
                readonly property color foreground: Theme.current.filledButtonForeground
                contentItem: Item { // qmllint disable deferred-property-id
                    implicitWidth: buttonRow.implicitWidth
                    implicitHeight: buttonRow.implicitHeight
                    Row {
                        id: buttonRow
                        anchors.centerIn: parent
                        spacing: 8
                        AppIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "open_in_new"
                            size: 18
                            color: openButton.foreground
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: StoreUpdatePrompts.overlayButtonLabel
                            color: openButton.foreground
                            font.pixelSize: 13
                            font.weight: overlay.dark ? 700 : 600
                            font.capitalization: Font.MixedCase
                        }
                    }
                }
                background: Rectangle {
                    radius: 12
                    color: Theme.current.filledButtonBackground
                    Rectangle {
                        anchors.fill: parent
                        radius: parent.radius
                        color: openButton.foreground
                        opacity: openButton.down ? 0.16 : (openButton.hovered || openButton.visualFocus ? 0.08 : 0)
                    }
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                onClicked: overlay.openStore()
            }
            Item { implicitHeight: 8 }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: StoreUpdatePrompts.overlayHint
                color: overlay.grey
                font.pixelSize: 12
                lineHeight: 1.35
            }
        }
    }
}
