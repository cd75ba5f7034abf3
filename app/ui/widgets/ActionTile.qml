import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// A tappable row: icon, title, subtitle and a chevron towards the reading direction.
ItemDelegate {
    id: tile
    property string iconName
    property string title
    property string subtitle
    property color tint: Theme.current.primary
    Layout.fillWidth: true
    implicitHeight: 64
    Accessible.name: title
    Accessible.description: subtitle
    contentItem: RowLayout {
        spacing: 12
        Rectangle {
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            radius: 8
            color: Theme.current.alpha(tile.tint, 0.12)
            AppIcon { anchors.centerIn: parent; name: tile.iconName; size: 20; color: tile.tint }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: tile.title
                textFormat: Text.PlainText
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Theme.current.textColor
                elide: Text.ElideRight
            }
            Text {
                Layout.fillWidth: true
                text: tile.subtitle
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Theme.current.onSurfaceVariant
                elide: Text.ElideRight
            }
        }
        AppIcon { name: L10n.layoutMirrored ? "chevron_left" : "chevron_right"; size: 20; color: Theme.current.onSurfaceVariant }
    }
}
