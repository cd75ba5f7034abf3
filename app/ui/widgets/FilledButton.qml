import QtQuick
import QtQuick.Controls
import Scrivo
import Scrivo.DesignSystem

// The settings screens' filled action button, in the theme's primary colour.
Button {
    id: button
    readonly property AppTheme theme: Theme.current
    // Drawn as tall as the style's buttons beside it, the same insets above and below.
    implicitHeight: 48
    topInset: 6
    bottomInset: 6
    leftPadding: 18
    rightPadding: 18
    background: Rectangle {
        radius: 8
        color: button.enabled ? (button.down ? Qt.darker(button.theme.primary, 1.1) : button.theme.primary)
                              : button.theme.alpha(button.theme.onSurfaceVariant, 0.18)
    }
    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.weight: Font.DemiBold
        color: button.enabled ? button.theme.onPrimary : button.theme.alpha(button.theme.onSurfaceVariant, 0.6)
        elide: Text.ElideRight
    }
}
