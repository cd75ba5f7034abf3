import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// The user's default e-mail reply style. State: EmailReplySettingsController (filled once, when the
// service has loaded; saved as typed).
Page {
    id: root
    objectName: "emailReplySettingsPage"
    property string screenName
    property string routeName
    property var routeArgument
    readonly property alias controller: replyStyle
    readonly property AppTheme theme: Theme.current
    Material.theme: theme.dark ? Material.Dark : Material.Light
    Material.accent: theme.primary

    EmailReplySettingsController {
        id: replyStyle
        emailReply: AppServices.emailReply
        messageBars: AppServices.messageBars
    }

    background: Rectangle { color: root.theme.scaffoldBackground }

    header: SettingsBackBar {
        titleText: "Email Reply Style"
        backObjectName: "emailReplyBackButton"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12
        Text {
            text: "Your default email reply style"
            textFormat: Text.PlainText
            font.weight: Font.Bold
            font.pixelSize: 16
            color: root.theme.textColor
        }
        Text {
            Layout.fillWidth: true
            text: "Example: concise and direct, friendly but professional, use bullet points for next steps."
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: root.theme.onSurfaceVariant
        }
        Label { text: "Style instructions"; textFormat: Text.PlainText }
        ScrollView {
            Layout.fillWidth: true
            // The field has the keyboard when the page opens.
            focus: true
            // The wrapped text takes the width it is given: neither the view's width nor its
            // content's may come from the text.
            Layout.preferredWidth: 0
            contentWidth: availableWidth
            Layout.preferredHeight: 6 * 20 + 16
            TextArea {
                id: styleField
                objectName: "emailStyleField"
                focus: true
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                text: root.controller ? root.controller.style : ""
                onTextChanged: if (root.controller && root.controller.style !== text) root.controller.style = text
            }
        }
        Button {
            objectName: "saveStyleButton"
            Layout.fillWidth: true
            highlighted: true
            icon.name: ""
            text: "Save Style"
            contentItem: RowLayout {
                spacing: 8
                Item { Layout.fillWidth: true }
                AppIcon { name: "save"; size: 18; color: root.theme.onPrimary }
                Text { text: "Save Style"; textFormat: Text.PlainText; color: root.theme.onPrimary; font.weight: Font.DemiBold }
                Item { Layout.fillWidth: true }
            }
            onClicked: root.controller.save()
        }
        Item { Layout.fillHeight: true }
    }
}
