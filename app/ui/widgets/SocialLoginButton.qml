import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// One provider button: brand tint and border, icon and label, and a spinner while it starts.
Button {
    id: root
    property var entry: ({})          // one map of SocialLoginButtonsController.buttons
    property bool compact: false
    readonly property bool dark: Theme.current.dark
    readonly property color brand: entry.brandColor || "#6B7280"
    readonly property real iconSize: compact ? 18 : 20
    objectName: "socialButton_" + (entry.name || "")
    Layout.fillWidth: true
    implicitHeight: compact ? 44 : 50
    enabled: !entry.loading
    font.capitalization: Font.MixedCase
    Accessible.name: entry.label || ""

    background: Rectangle {
        radius: 12
        color: Theme.current.alpha(root.brand, root.hovered ? 0.10 : 0.06)
        border.width: root.activeFocus ? 2.5 : 1.5
        border.color: root.entry.appleBorder ? (root.dark ? "#FFFFFF" : "#000000") : Theme.current.alpha(root.brand, 0.35)
        opacity: root.enabled ? 1 : 0.7
    }
    contentItem: RowLayout {
        spacing: root.narrowGap ? 8 : 12
        Item { Layout.fillWidth: true }
        Item {
            Layout.preferredWidth: root.iconSize
            Layout.preferredHeight: root.iconSize
            BusyIndicator {
                anchors.fill: parent
                visible: root.entry.loading === true
                running: visible
                padding: 0
                Material.accent: root.brand
            }
            Rectangle {
                anchors.fill: parent
                visible: root.entry.loading !== true && (root.entry.look === "google" || root.entry.look === "apple")
                radius: width / 2
                color: root.entry.look === "google" ? (root.dark ? "#FFFFFF" : "#E9EEF6") : (root.dark ? "#FFFFFF" : "#111827")
                BrandMark {
                    anchors.centerIn: parent
                    width: parent.width * 0.62
                    height: width
                    look: root.entry.look
                    dark: root.dark
                }
            }
            AuthIcon {
                anchors.centerIn: parent
                visible: root.entry.loading !== true && (root.entry.look === "github" || root.entry.look === "generic")
                name: root.entry.look === "github" ? "code" : "login"
                size: root.iconSize
                color: root.entry.look === "github" ? (root.dark ? "#FFFFFF" : "#333333") : (root.dark ? "#9E9E9E" : "#757575")
            }
        }
        Text {
            Layout.maximumWidth: root.availableWidth - root.iconSize - 12
            text: root.entry.label || ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: root.narrowGap ? 13 : (root.compact ? 14 : 16)
            font.weight: Font.Medium
            color: Theme.current.onSurface
        }
        Item { Layout.fillWidth: true }
    }
    // Set by the list: the content is narrower than 280.
    property bool narrowGap: false

    // The Google logo as drawn, the Apple logo in the colour that stands out on its disc (one
    // picture per colour: a tint effect would load the effects module for one small mark).
    component BrandMark: Image {
        property string look
        property bool dark
        sourceSize.width: 64
        sourceSize.height: 64
        cache: false
        source: look === "google" ? "qrc:/assets/icons/google_logo.svg"
              : dark ? "qrc:/assets/icons/apple_logo.svg" : "qrc:/assets/icons/apple_logo_white.svg"
    }
    Keys.onReturnPressed: if (enabled) clicked()
}
