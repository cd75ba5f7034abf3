import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// Shown while the backend cannot be reached: the problem, and an immediate retry. The caller runs
// the retry (the `retry` signal) and sets `isChecking` while it runs.
Item {
    id: root
    property bool isChecking: false
    property string title
    property string message
    signal retry()
    readonly property AppTheme theme: Theme.current

    Rectangle {
        anchors.fill: parent
        color: root.theme.scaffoldBackground
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(520, root.width) - 48
        spacing: 0

        AppIcon {
            Layout.alignment: Qt.AlignHCenter
            name: "wifi_off"
            size: 64
            color: root.theme.error
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.title
            textFormat: Text.PlainText
            font: root.theme.headlineSmall
            color: root.theme.textColor
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: 8
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: root.message
            textFormat: Text.PlainText
            font: root.theme.bodyMedium
            lineHeight: root.theme.bodyLineHeight
            color: root.theme.textColor
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 20
            spacing: 12

            // The tonal icon button.
            RoundButton {
                id: refreshButton
                objectName: "refreshNowButton"
                Accessible.name: ToolTip.text
                implicitWidth: 40
                implicitHeight: 40
                flat: true
                enabled: !root.isChecking
                onClicked: root.retry()
                ToolTip.visible: hovered
                ToolTip.text: "Refresh now"
                background: Rectangle {
                    radius: 20
                    color: root.theme.alpha(root.theme.primary, root.isChecking ? 0.08 : refreshButton.hovered ? 0.22 : 0.16)
                }
                contentItem: Item {
                    AppIcon {
                        anchors.centerIn: parent
                        visible: !root.isChecking
                        name: "refresh"
                        size: 22
                        color: root.theme.primary
                    }
                    BusyIndicator {
                        anchors.centerIn: parent
                        visible: root.isChecking
                        running: root.isChecking
                        implicitWidth: 18
                        implicitHeight: 18
                        padding: 0
                        Material.accent: root.theme.primary
                    }
                }
            }
            // The raised button.
            Button {
                id: retryButton
                objectName: "retryNowButton"
                implicitWidth: 220
                implicitHeight: Math.max(root.theme.raisedButtonMinHeight, contentItem.implicitHeight + 2 * root.theme.raisedButtonPaddingV)
                enabled: !root.isChecking
                text: root.isChecking ? "Checking..." : "Retry now"
                onClicked: root.retry()
                background: Rectangle {
                    radius: root.theme.buttonRadius
                    color: root.theme.filledButtonBackground
                    opacity: retryButton.enabled ? (retryButton.hovered ? 0.92 : 1) : 0.45
                }
                contentItem: Text {
                    text: retryButton.text
                    font: root.theme.filledButtonText
                    color: root.theme.filledButtonForeground
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
