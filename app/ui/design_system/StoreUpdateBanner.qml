import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo.DesignSystem

// A full-width strip that offers an optional update from the Store.
Rectangle {
    id: banner

    property string version: ""
    signal openStore()
    signal dismiss()

    // The theme's primary container colour and its content colour; the themes set no container
    // colours, so these are the primary and on-primary colours.
    readonly property bool dark: Material.theme === Material.Dark
    property color containerColor: Theme.current.primary
    property color contentColor: Theme.current.onPrimary

    implicitWidth: 480
    implicitHeight: row.implicitHeight + 16
    color: containerColor

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 0

        AppIcon {
            name: "system_update"
            size: 18
            color: banner.contentColor
        }
        Item { implicitWidth: 10 }
        Label {
            objectName: "bannerText"
            Layout.fillWidth: true
            text: StoreUpdatePrompts.bannerText(banner.version)
            textFormat: Text.PlainText
            color: banner.contentColor
            font.pixelSize: 13
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Item { implicitWidth: 8 }
        Button {
            id: openButton
            objectName: "openStoreButton"
            flat: true
            padding: 0
            leftPadding: 12
            rightPadding: 12
            topPadding: 4
            bottomPadding: 4
            leftInset: 0
            rightInset: 0
            topInset: 0
            bottomInset: 0
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            implicitHeight: implicitContentHeight + topPadding + bottomPadding
            contentItem: Label {
                text: StoreUpdatePrompts.openStoreLabel
                color: banner.contentColor
                font.pixelSize: 13
                font.weight: 700
                font.capitalization: Font.MixedCase
            }
            background: Rectangle {
                radius: 10
                color: banner.contentColor
                opacity: openButton.down ? 0.2 : (openButton.hovered ? 0.1 : 0)
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            onClicked: banner.openStore()
        }
        AbstractButton {
            id: closeButton
            objectName: "dismissButton"
            padding: 0
            implicitWidth: 16
            implicitHeight: 16
            contentItem: AppIcon {
                name: "close"
                size: 16
                color: banner.contentColor
            }
            background: Item {}
            ToolTip.visible: hovered
            ToolTip.delay: 500
            ToolTip.text: StoreUpdatePrompts.dismissTooltip
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            onClicked: banner.dismiss()
        }
    }
}
