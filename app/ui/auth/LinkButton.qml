import QtQuick
import QtQuick.Controls
import Scrivo
import Scrivo.DesignSystem

// A text button; an optional second run of text in bold primary colour.
Button {
    id: root
    property string label
    property string accentLabel
    property color tone: Theme.current.primary
    flat: true
    font.capitalization: Font.MixedCase
    contentItem: Text {
        textFormat: Text.StyledText
        text: root.accentLabel === ""
              ? root.escaped(root.label)
              : root.escaped(root.label) + "<b><font color=\"" + Theme.current.primary + "\">" + root.escaped(root.accentLabel) + "</font></b>"
        color: root.tone
        opacity: root.enabled ? 1 : 0.5
        font: Theme.current.labelLarge
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    function escaped(s) { return s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;") }
    Keys.onReturnPressed: if (enabled) clicked()
}
