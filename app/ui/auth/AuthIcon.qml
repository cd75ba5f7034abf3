import QtQuick
import Scrivo

// An icon of the Material Icons font, by its ligature name.
Text {
    property string name
    property real size: 20
    text: name
    textFormat: Text.PlainText
    font.family: "Material Icons"
    font.pixelSize: size
    width: size
    height: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    // A glyph, not a word: a screen reader would read the ligature's name.
    Accessible.ignored: true
}
