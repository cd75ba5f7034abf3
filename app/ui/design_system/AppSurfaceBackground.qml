import QtQuick
import QtQuick.Shapes
import Scrivo.DesignSystem

// The page background: a diagonal three-colour gradient with a 1 px border round the page.
// Children fill the page without padding.
Item {
    id: root
    default property alias content: contentArea.data
    readonly property AppTheme theme: Theme.current

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            startX: 0; startY: 0
            fillGradient: LinearGradient {
                x1: 0; y1: 0; x2: root.width; y2: root.height
                GradientStop { position: 0.0; color: root.theme.dark ? "#070B12" : "#F8FBFF" }
                GradientStop { position: 0.5; color: root.theme.dark ? "#0B1320" : "#F0F5FF" }
                GradientStop { position: 1.0; color: root.theme.dark ? "#101827" : "#F7FBF8" }
            }
            PathLine { x: root.width; y: 0 }
            PathLine { x: root.width; y: root.height }
            PathLine { x: 0; y: root.height }
            PathLine { x: 0; y: 0 }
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
