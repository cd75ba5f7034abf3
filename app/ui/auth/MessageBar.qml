import QtQuick
import QtQuick.Layouts
import Scrivo.DesignSystem
import Scrivo.Auth

// The bar of a message-bar queue: the error colour, at most three lines of plain text.
Rectangle {
    id: root
    property MessageBarQueue queue
    property bool floating: false
    parent: floating && Window.window ? Window.window.contentItem : parent
    visible: queue !== null && queue.showing
    z: 1000
    x: floating ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - (floating ? 16 : 0) : 0
    width: floating ? Math.min(560, parent.width - 32) : parent.width
    height: label.implicitHeight + 28
    radius: floating ? 8 : 0
    color: Theme.current.error
    Text {
        id: label
        objectName: root.objectName + "Text"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 16
        text: root.queue ? root.queue.current : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
        color: Theme.current.onError
        font: Theme.current.bodyMedium
    }
    MouseArea {
        anchors.fill: parent
        onClicked: if (root.queue) root.queue.dismiss()
    }
}
