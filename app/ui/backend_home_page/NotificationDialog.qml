import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// The backend's notification: title, the message's parts one under the other (rich text already
// cleaned by the controller, videos that start only when asked), and two ways to close.
Popup {
    id: dialog
    property BackendHomePageController controller: null
    readonly property var note: controller ? controller.notice.notification : ({})
    readonly property AppTheme theme: Theme.current
    Material.theme: theme.dark ? Material.Dark : Material.Light
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    Overlay.modal: ModalDim {}
    width: Math.min(760, (parent ? parent.width : 800) - 48)
    height: Math.min(640, (parent ? parent.height : 700) - 48)
    visible: note.title !== undefined
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onClosed: if (controller && note.title !== undefined) controller.notice.closeNotification()
    padding: 0
    background: Rectangle { radius: 16; color: dialog.theme.surface }
    // The style's opening animation lays a long notice out again on every frame.
    enter: null
    exit: null

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            Text {
                objectName: "notificationTitle"
                Layout.fillWidth: true
                text: dialog.note.title !== undefined ? dialog.note.title : ""
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 18
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                color: dialog.theme.onSurface
            }
            ToolButton {
                objectName: "notificationCloseIcon"
                Accessible.name: ToolTip.text
                hoverEnabled: true
                ToolTip.visible: hovered
                ToolTip.text: "Close"
                contentItem: AppIcon { name: "close"; size: 18; color: dialog.theme.onSurfaceVariant }
                onReleased: dialog.controller.notice.closeNotification()
            }
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: dialog.theme.divider }
        Flickable {
            id: body
            objectName: "notificationBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: parts.implicitHeight + 32
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
            Column {
                id: parts
                x: 16; y: 16
                width: body.width - 32
                Repeater {
                    model: dialog.note.parts !== undefined ? dialog.note.parts : []
                    delegate: Loader {
                        width: parts.width
                        property var part: modelData
                        // A video is a file of its own: QtMultimedia loads with the first video, not
                        // with the home screen.
                        Component.onCompleted: {
                            if (modelData.kind === "html") sourceComponent = htmlPart
                            else setSource("NotificationVideo.qml", { part: modelData })
                        }
                    }
                }
            }
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: dialog.theme.divider }
        FilledToneButton {
            objectName: "notificationCloseButton"
            Layout.alignment: Qt.AlignRight
            Layout.margins: 12
            text: "Close"
            onReleased: dialog.controller.notice.closeNotification()
        }
    }

    Component {
        id: htmlPart
        // Laid out once at the width it is given, drawn only near the part the body shows; it never
        // reports a width of its own, which would lay the whole notice out again unwrapped.
        NoticeText {
            objectName: "notificationHtml"
            width: parent ? parent.width : 0
            html: dialog.controller ? dialog.controller.notice.notificationHtml(part.html, dialog.theme.primary) : ""
            color: dialog.theme.onSurface
            shownArea: parent ? Qt.rect(0, body.contentY - parts.y - parent.y, width, body.height) : Qt.rect(0, 0, 0, 0)
            Accessible.role: Accessible.StaticText
            Accessible.name: plainText
            onLinkActivated: (link) => dialog.controller.notice.handleNotificationLink(link)
        }
    }
}
