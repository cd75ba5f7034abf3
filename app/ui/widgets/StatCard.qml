import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// A figure with its icon and label, on a tinted card.
Rectangle {
    id: card
    property string icon
    property string value
    property string label
    property string valueName
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 96
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + value
    radius: 10
    color: Theme.current.alpha(Theme.current.primary, 0.06)
    border.color: Theme.current.alpha(Theme.current.primary, 0.15)
    ColumnLayout {
        anchors.centerIn: parent
        spacing: 4
        AppIcon { Layout.alignment: Qt.AlignHCenter; name: card.icon; size: 22; color: Theme.current.primary }
        Text {
            objectName: card.valueName
            Layout.alignment: Qt.AlignHCenter
            text: card.value
            textFormat: Text.PlainText
            font.pixelSize: 20
            font.weight: Font.Bold
            color: Theme.current.textColor
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: card.label
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: Theme.current.onSurfaceVariant
        }
    }
}
