import QtQuick
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// A message box: an icon and a text in one colour, on a tint of it. Backend texts stay plain text.
Rectangle {
    id: root
    property string text
    property string iconName: "error_outline"
    property color tone: Theme.current.error
    property real iconSize: 20
    property real borderOpacity: 0.28
    property int maximumLineCount: 4
    property bool small: false
    radius: 16
    color: Theme.current.alpha(tone, 0.10)
    border.width: 1
    border.color: Theme.current.alpha(tone, borderOpacity)
    implicitHeight: row.implicitHeight + 24
    Layout.fillWidth: true

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10
        AuthIcon {
            Layout.alignment: Qt.AlignTop
            name: root.iconName
            size: root.iconSize
            color: root.tone
        }
        Text {
            objectName: root.objectName + "Text"
            Layout.fillWidth: true
            text: root.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: root.maximumLineCount
            elide: Text.ElideRight
            // On its own light tint the tone reads 4.0:1 (red) down to 2.4:1 (green): in the light
            // theme the text takes a darker shade of it (4.8:1 or more).
            color: Theme.current.dark ? root.tone : Qt.darker(root.tone, 1.5)
            font: root.small ? Theme.current.bodySmall : Theme.current.bodyMedium
        }
    }
}
