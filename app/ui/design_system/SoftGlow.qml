import QtQuick
import Scrivo.DesignSystem

// A soft glow round a rounded rectangle, reaching outside the item as Qt5Compat's RectangularGlow
// does and with its properties and look, drawn from one small image (SoftGlowSource) that a
// BorderImage stretches: no shader program and no offscreen copy, and glows of one look share
// their image. The glow's strength ramps over `ramp` pixels from its outer edge; along the edges and
// in the middle one of the two ramps is at its full, so stretching the image there changes nothing.
Item {
    id: root
    property real glowRadius: 0
    property real spread: 0
    property real cornerRadius: glowRadius
    property color color: "white"

    readonly property real corner: Math.max(0, Math.min(cornerRadius, Math.min(width, height) / 2 + glowRadius))
    readonly property real ramp: (1 - spread) * (1 - spread) * glowRadius + 2 * corner
    readonly property int reach: Math.ceil(ramp)
    readonly property int glowWidth: Math.round(width + 2 * (glowRadius + corner))
    readonly property int glowHeight: Math.round(height + 2 * (glowRadius + corner))
    // A glow smaller than its two ramps is drawn whole, else its corners and one pixel between.
    readonly property int imageWidth: Math.min(glowWidth, 2 * reach + 1)
    readonly property int imageHeight: Math.min(glowHeight, 2 * reach + 1)

    BorderImage {
        x: (root.width - root.glowWidth) / 2
        y: (root.height - root.glowHeight) / 2
        width: root.glowWidth
        height: root.glowHeight
        border.left: root.imageWidth < root.glowWidth ? root.reach : 0
        border.right: border.left
        border.top: root.imageHeight < root.glowHeight ? root.reach : 0
        border.bottom: border.top
        // An item not laid out yet can be narrower than nothing.
        visible: root.color.a > 0 && root.glowWidth > 0 && root.glowHeight > 0
        source: visible ? SoftGlowSource.url(root.imageWidth, root.imageHeight, root.ramp, root.spread, root.color) : ""
    }
}
