import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// A small card: label, a large value in its colour, a sub-text.
Rectangle {
    id: small
    property var card: ({})
    property string icon
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: smallColumn.implicitHeight + 24
    radius: 10
    color: Theme.current.alpha(AnalyticsColours.of(card.colour), 0.08)
    border.color: Theme.current.alpha(AnalyticsColours.of(card.colour), 0.25)
    border.width: 1
    ColumnLayout {
        id: smallColumn
        anchors.fill: parent
        anchors.margins: 12
        spacing: 4
        RowLayout {
            spacing: 6
            AppIcon {
                visible: small.icon.length > 0
                name: small.icon
                size: 16
                color: AnalyticsColours.of(small.card.colour)
            }
            Text {
                Layout.fillWidth: true
                text: small.card.label || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.current.bodySmall
                color: Theme.current.onSurfaceVariant
            }
        }
        Text {
            Layout.fillWidth: true
            text: small.card.value || ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 22
            font.bold: true
            color: AnalyticsColours.of(small.card.colour)
        }
        Text {
            Layout.fillWidth: true
            text: small.card.subText || ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.current.bodySmall
            color: Theme.current.onSurfaceVariant
        }
    }
}
