import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

ApplicationWindow {
    id: window
    width: 1000
    height: 700
    visible: true
    title: "Scrivo"
    Material.theme: Material.Light

    Label {
        anchors.centerIn: parent
        text: "Scrivo"
        font.pixelSize: 32
    }
}
