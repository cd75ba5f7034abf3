import QtQuick
import QtQuick.Controls.Material
import Scrivo
import Scrivo.DesignSystem

// The label above a field.
Text {
    textFormat: Text.PlainText
    font.pixelSize: 12
    color: Theme.current.onSurfaceVariant
}
