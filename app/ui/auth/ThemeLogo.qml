import QtQuick
import Scrivo.DesignSystem

// The logo of the theme, `size` pixels square. The master picture is 512 px: it is decoded at the
// size shown (times the screen's pixel ratio), not kept whole in memory for a logo of 60.
Image {
    id: root
    property real size: 64
    width: size
    height: size
    source: Theme.logo
    sourceSize.width: Math.ceil(size * Screen.devicePixelRatio)
    sourceSize.height: Math.ceil(size * Screen.devicePixelRatio)
    fillMode: Image.PreserveAspectFit
    cache: false
    smooth: true
}
