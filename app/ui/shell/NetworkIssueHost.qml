import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Shows the shared network-issue page with the caller's texts and busy flag, and reports presses of
// its retry controls. Until the shared page is in the library, a plain stand-in of the same content.
Item {
    id: root
    property string title
    property string message
    property bool checking: false
    signal retryRequested()

    readonly property url sharedPage: "qrc:/ui/auth/NetworkIssuePage.qml"

    Loader {
        id: shared
        anchors.fill: parent
        Component.onCompleted: setSource(root.sharedPage, { title: root.title, message: root.message, isChecking: root.checking })
        onLoaded: {
            if (item.retry !== undefined && item.retry.connect) item.retry.connect(root.retryRequested)
            else if (item.onRetry !== undefined) item.onRetry = function() { root.retryRequested() }
        }
        Binding { target: shared.item; property: "isChecking"; value: root.checking; when: shared.status === Loader.Ready }
    }

    ColumnLayout {
        visible: shared.status !== Loader.Ready
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 520)
        spacing: 8
        Label { Layout.fillWidth: true; text: root.title; textFormat: Text.PlainText; font.pixelSize: 24; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap }
        Label { Layout.fillWidth: true; text: root.message; textFormat: Text.PlainText; font.pixelSize: 14; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap }
        Button {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 220
            Layout.topMargin: 12
            text: root.checking ? "Checking..." : "Retry now"
            font.capitalization: Font.MixedCase
            enabled: !root.checking
            onClicked: root.retryRequested()
        }
    }
}
