import QtQuick
import Scrivo.DesignSystem

// What a hotkey's keys do now, under its tile: the command to bind in the desktop's settings, or why
// the hotkey does not work yet. Nothing when both are empty.
Text {
    id: root
    property string command
    property string note
    readonly property AppTheme theme: Theme.current
    objectName: "hotkeyBindingNote"
    visible: text.length > 0
    text: command.length > 0 ? command : note
    textFormat: Text.PlainText
    color: command.length > 0 ? theme.onSurface : theme.error
    font.family: command.length > 0 ? "monospace" : theme.bodySmall.family
    font.pixelSize: theme.bodySmall.pixelSize
    wrapMode: Text.WrapAnywhere
}
