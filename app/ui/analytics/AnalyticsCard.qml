import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// A card with an icon and a title above its content.
Rectangle {
    id: card
    default property alias content: body.data
    property string title
    property string icon
    Layout.fillWidth: true
    implicitHeight: body.implicitHeight + 64
    radius: Theme.current.cardRadius
    color: Theme.current.cardColor
    border.color: Theme.current.cardBorder
    border.width: 1
    RowLayout {
        id: heading
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 8
        AppIcon {
            name: card.icon
            size: 20
            color: Theme.current.primary
        }
        Text {
            Layout.fillWidth: true
            text: card.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.current.titleSmall
            color: Theme.current.textColor
        }
    }
    ColumnLayout {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: heading.bottom
        anchors.margins: 16
        anchors.topMargin: 12
        spacing: 8
    }
}
