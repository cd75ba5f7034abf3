import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// A labelled text field with a leading icon, an optional eye button for secret text, and the
// message of its check under it.
ColumnLayout {
    id: root
    property alias field: input
    property alias text: input.text
    property string name           // the field's objectName
    property string label
    property string iconName
    property color iconColor: Theme.current.onSurfaceVariant
    property string errorText
    property bool secret: false
    property bool revealed: false
    property string toggleName
    signal accepted()
    spacing: 4
    Layout.fillWidth: true

    TextField {
        id: input
        objectName: root.name
        Layout.fillWidth: true
        placeholderText: root.label
        selectByMouse: true
        echoMode: root.secret && !root.revealed ? TextInput.Password : TextInput.Normal
        // Paddings follow the mirrored layout: the icon leads, the eye button trails.
        readonly property real leadPadding: root.iconName !== "" ? 42 : 12
        readonly property real trailPadding: root.secret ? 46 : 12
        leftPadding: root.LayoutMirroring.enabled ? trailPadding : leadPadding
        rightPadding: root.LayoutMirroring.enabled ? leadPadding : trailPadding
        color: Theme.current.textColor
        placeholderTextColor: Theme.current.onSurfaceVariant
        Material.theme: Theme.current.dark ? Material.Dark : Material.Light
        Material.accent: Theme.current.primary
        onAccepted: root.accepted()
        Accessible.name: root.label
        Accessible.description: root.errorText

        AuthIcon {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 4
            visible: root.iconName !== ""
            name: root.iconName
            color: root.iconColor
        }
        ToolButton {
            objectName: root.toggleName
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 4
            visible: root.secret
            focusPolicy: Qt.NoFocus
            onClicked: root.revealed = !root.revealed
            Accessible.name: root.revealed ? L10n.texts.authHidePassword : L10n.texts.authShowPassword
            contentItem: AuthIcon {
                name: root.revealed ? "visibility" : "visibility_off"
                color: Theme.current.onSurfaceVariant
            }
        }
    }
    Text {
        objectName: root.name + "Error"
        Layout.fillWidth: true
        Layout.leftMargin: 12
        visible: root.errorText !== ""
        text: root.errorText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.current.error
        font: Theme.current.bodySmall
    }
}
