import QtQuick
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// One rule of the sign-up screen's requirements panel.
RowLayout {
    id: root
    property string text
    property bool met: false
    spacing: 8
    Layout.fillWidth: true
    // At the first line's height, where a wrapped rule starts, not centred on the whole rule.
    AuthIcon {
        Layout.alignment: Qt.AlignTop
        name: root.met ? "check_circle" : "radio_button_unchecked"
        size: 16
        color: root.met ? Theme.current.secondaryText : Theme.current.onSurfaceVariant
    }
    Text {
        Layout.fillWidth: true
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.current.bodySmall
        color: root.met ? Theme.current.secondaryText : Theme.current.textColor
    }
}
