import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// A tab's scrolling column of cards.
Flickable {
    id: flick
    default property alias cards: cardColumn.data
    clip: true
    contentWidth: width
    contentHeight: cardColumn.implicitHeight + 32
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    ScrollBar.vertical: ScrollBar {}
    ColumnLayout {
        id: cardColumn
        x: 16
        y: 16
        width: flick.width - 32
        spacing: 16
    }
}
