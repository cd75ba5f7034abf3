import QtQuick
import QtQuick.Controls
import Scrivo
import Scrivo.DesignSystem

// A dialog's title over the dialog's own background: the style's title strip has a colour of its
// own, which differs from the surface the settings dialogs are drawn on.
Label {
    readonly property AppTheme theme: Theme.current
    visible: text.length > 0
    elide: Label.ElideRight
    textFormat: Text.PlainText
    padding: 24
    bottomPadding: 0
    font.bold: true
    font.pixelSize: 16
    color: theme.textColor
}
