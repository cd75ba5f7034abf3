import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// A labelled text field with an optional icon at its start.
ColumnLayout {
    id: labelled
    property alias label: fieldLabel.text
    property alias field: input
    property alias name: input.objectName
    property string iconName
    property bool secret: false
    property bool readOnly: false
    property string value
    signal edited(string text)
    Layout.fillWidth: true
    spacing: 4
    FieldLabel { id: fieldLabel }
    TextField {
        id: input
        Layout.fillWidth: true
        text: labelled.value
        readOnly: labelled.readOnly
        echoMode: labelled.secret ? TextInput.Password : TextInput.Normal
        passwordCharacter: "\u2022"
        selectByMouse: true
        color: labelled.readOnly ? Theme.current.onSurfaceVariant : Theme.current.textColor
        leftPadding: labelled.iconName !== "" && !L10n.layoutMirrored ? 36 : 8
        rightPadding: labelled.iconName !== "" && L10n.layoutMirrored ? 36 : 8
        onTextEdited: labelled.edited(text)
        Accessible.name: labelled.label
        AppIcon {
            anchors.left: parent.left
            anchors.leftMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            visible: labelled.iconName !== ""
            name: labelled.iconName
            size: 18
            color: Theme.current.onSurfaceVariant
        }
    }
}
