import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// A button with an icon before its text.
Button {
    id: iconButton
    property string iconName
    readonly property color ink: !enabled ? Material.hintTextColor
                               : highlighted ? Material.primaryHighlightedTextColor : Material.foreground
    font.capitalization: Font.MixedCase
    contentItem: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        AppIcon { name: iconButton.iconName; size: 18; color: iconButton.ink }
        Text {
            text: iconButton.text
            textFormat: Text.PlainText
            font: iconButton.font
            color: iconButton.ink
            elide: Text.ElideRight
            Layout.maximumWidth: iconButton.availableWidth - 26
        }
        Item { Layout.fillWidth: true }
    }
}
