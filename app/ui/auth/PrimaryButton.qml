import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// The screens' main button: disabled while busy, with a small spinner (and the busy label, when
// given) in place of its text.
Button {
    id: root
    property bool busy: false
    property string label
    property string busyLabel
    Layout.fillWidth: true
    implicitHeight: 48
    enabled: !busy
    text: busy ? busyLabel : label
    font.capitalization: Font.MixedCase
    background: Rectangle {
        radius: Theme.current.buttonRadius
        color: Theme.current.filledButtonBackground
        opacity: root.enabled ? (root.hovered ? 0.92 : 1) : 0.55
        border.width: root.activeFocus ? 2 : 0
        border.color: Theme.current.alpha(Theme.current.onPrimary, 0.7)
    }
    contentItem: RowLayout {
        spacing: 10
        Item { Layout.fillWidth: true }
        BusyIndicator {
            visible: root.busy
            running: root.busy
            implicitWidth: 18
            implicitHeight: 18
            padding: 0
            Material.accent: Theme.current.filledButtonForeground
        }
        Text {
            visible: text !== ""
            text: root.text
            textFormat: Text.PlainText
            font: Theme.current.filledButtonText
            color: Theme.current.filledButtonForeground
        }
        Item { Layout.fillWidth: true }
    }
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()
}
