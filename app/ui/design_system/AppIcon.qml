import QtQuick

// One Material icon, named by its ligature ("person", "chevron_right", ...), drawn with the
// Material Icons font that loadIconFont adds at start. Without the font it draws nothing rather
// than the name in another font.
Item {
    id: icon
    property string name: ""
    property real size: 20
    property alias color: glyph.color
    implicitWidth: size
    implicitHeight: size

    Text {
        id: glyph
        objectName: "iconGlyph"
        anchors.centerIn: parent
        text: icon.name
        textFormat: Text.PlainText
        font.family: "Material Icons"
        font.pixelSize: icon.size
        visible: fontInfo.family === font.family
        // A glyph, not a word: a screen reader would read the ligature's name.
        Accessible.ignored: true
    }
}
