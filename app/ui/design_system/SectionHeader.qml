import QtQuick
import QtQuick.Layouts
import Scrivo.DesignSystem

// A left-aligned heading with a smaller line below it, and 8 px of space after.
ColumnLayout {
    id: root
    property string title
    property string subtitle
    readonly property AppTheme theme: Theme.current
    spacing: 2

    Text {
        Layout.fillWidth: true
        text: root.title
        Accessible.role: Accessible.Heading
        Accessible.name: text
        textFormat: Text.PlainText
        color: root.theme.textColor
        font.pixelSize: root.theme.titleMedium.pixelSize
        font.weight: 800
        elide: Text.ElideRight
    }
    Text {
        Layout.fillWidth: true
        Layout.bottomMargin: 8
        text: root.subtitle
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        textFormat: Text.PlainText
        color: root.theme.onSurfaceVariant
        font: root.theme.bodySmall
        lineHeight: root.theme.bodyLineHeight
        wrapMode: Text.Wrap
    }
}
