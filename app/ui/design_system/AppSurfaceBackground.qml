import QtQuick
import Scrivo.DesignSystem

// The page background: a diagonal three-colour gradient with a 1 px border round the page.
// Children fill the page without padding.
Item {
    id: root
    default property alias content: contentArea.data
    readonly property AppTheme theme: Theme.current

    // The diagonal gradient as a plain gradient rectangle turned onto the diagonal and cut to the
    // page: the same colours at every pixel, drawn with the vertex colours every rounded rectangle
    // uses instead of a gradient shader (and the shapes module) of its own.
    Item {
        anchors.fill: parent
        clip: true
        Rectangle {
            readonly property real diagonal: Math.sqrt(root.width * root.width + root.height * root.height)
            anchors.centerIn: parent
            // A pixel more at each end and side, so that rounding leaves no corner of the page bare.
            width: diagonal + 2
            // Across the diagonal, the page reaches this far either side of it.
            height: (diagonal > 0 ? 2 * root.width * root.height / diagonal : 0) + 2
            rotation: Math.atan2(root.height, root.width) * 180 / Math.PI
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: root.theme.dark ? "#070B12" : "#F8FBFF" }
                GradientStop { position: 0.5; color: root.theme.dark ? "#0B1320" : "#F0F5FF" }
                GradientStop { position: 1.0; color: root.theme.dark ? "#101827" : "#F7FBF8" }
            }
        }
    }
    Item {
        id: contentArea
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: 1
        border.color: root.theme.dark ? Theme.current.alpha("#FFFFFF", 0.07) : Theme.current.alpha(root.theme.outline, 0.75)
    }
}
