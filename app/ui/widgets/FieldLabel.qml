import QtQuick
import QtQuick.Controls.Material
import Scrivo
import Scrivo.DesignSystem

// The label above a field.
Text {
    textFormat: Text.PlainText
    font.pixelSize: 12
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    color: Theme.current.onSurfaceVariant
}
