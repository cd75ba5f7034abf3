import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// The start-up error screen: the network-issue page for a network-type failure (retried every
// 10 seconds), else the final "Startup failed" page.
Item {
    id: root
    required property StartupErrorController controller
    readonly property AppTheme theme: Theme.current

    Loader {
        anchors.fill: parent
        active: root.controller !== null && root.controller.isNetworkError
        sourceComponent: NetworkIssueHost {
            title: root.controller.title
            message: root.controller.message
            checking: root.controller.retrying
            onRetryRequested: root.controller.retryStartup()
        }
    }

    ColumnLayout {
        visible: root.controller !== null && !root.controller.isNetworkError
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 640)
        spacing: 12

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "Startup failed"
            font.bold: true
            font.pixelSize: 22
            color: root.theme ? root.theme.onSurface : "black"
        }
        TextEdit {
            Layout.fillWidth: true
            text: root.controller ? root.controller.errorMessage : ""
            textFormat: Text.PlainText
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            horizontalAlignment: TextEdit.AlignHCenter
            color: root.theme ? root.theme.onSurface : "black"
            font.pixelSize: 14
        }
        TextEdit {
            Layout.fillWidth: true
            text: root.controller ? root.controller.hint : ""
            textFormat: Text.PlainText
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            horizontalAlignment: TextEdit.AlignHCenter
            color: root.theme ? root.theme.onSurfaceVariant : "gray"
            font.pixelSize: 13
        }
    }
}
