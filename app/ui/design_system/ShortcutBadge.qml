import QtQuick
import Scrivo.DesignSystem

// A small framed label for a keyboard shortcut.
Rectangle {
    id: root
    property string label
    readonly property AppTheme theme: Theme.current
    implicitWidth: text.implicitWidth + 16
    implicitHeight: text.implicitHeight + 8
    radius: 8
    Accessible.role: Accessible.StaticText
    Accessible.name: label
    color: Theme.current.alpha(theme.surfaceContainerHighest, 0.72)
    border.width: 1
    border.color: Theme.current.alpha(theme.outline, 0.58)

    Text {
        id: text
        anchors.centerIn: parent
        text: root.label
        textFormat: Text.PlainText
        color: root.theme.onSurface
        font.pixelSize: root.theme.labelSmall.pixelSize
        font.letterSpacing: root.theme.labelSmall.letterSpacing
        font.weight: 800
    }
}
