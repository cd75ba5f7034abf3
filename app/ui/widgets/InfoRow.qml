import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// One "label: value" line of facts.
RowLayout {
    property string label
    property string value
    property string valueName
    Layout.fillWidth: true
    spacing: 8
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + value
    Text {
        Layout.preferredWidth: 140
        text: parent.label + ":"
        textFormat: Text.PlainText
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: Theme.current.onSurfaceVariant
        elide: Text.ElideRight
    }
    Text {
        objectName: parent.valueName
        Layout.fillWidth: true
        text: parent.value
        textFormat: Text.PlainText
        // At the start of the line in both directions (a number alone would keep to the left).
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: 13
        color: Theme.current.textColor
        wrapMode: Text.WrapAnywhere
    }
}
