import QtQuick
import QtQuick.Shapes

// The line icons of the store update prompts, drawn on a 24 x 24 grid and scaled to `size`.
Item {
    id: icon

    property string name: "system_update" // "system_update", "open_in_new" or "close"
    property real size: 24
    property color color: "black"

    implicitWidth: size
    implicitHeight: size

    Shape {
        width: 24
        height: 24
        scale: icon.size / 24
        transformOrigin: Item.TopLeft
        layer.enabled: true
        layer.samples: 4
        layer.smooth: true

        // A phone with an arrow pointing down into it.
        ShapePath {
            fillColor: icon.name === "system_update" ? icon.color : "transparent"
            fillRule: ShapePath.OddEvenFill
            strokeColor: "transparent"
            PathSvg {
                path: "M7 1 H17 Q19 1 19 3 V21 Q19 23 17 23 H7 Q5 23 5 21 V3 Q5 1 7 1 Z "
                      + "M7 4 V20 H17 V4 Z "
                      + "M11 7 H13 V12 H16 L12 16 L8 12 H11 Z"
            }
        }
        // A box open at the top right with an arrow leaving it.
        ShapePath {
            fillColor: "transparent"
            strokeColor: icon.name === "open_in_new" ? icon.color : "transparent"
            strokeWidth: 2
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: "M10 5 H6 Q5 5 5 6 V18 Q5 19 6 19 H18 Q19 19 19 18 V14 M14 5 H19 V10 M19 5 L11 13" }
        }
        // A cross.
        ShapePath {
            fillColor: "transparent"
            strokeColor: icon.name === "close" ? icon.color : "transparent"
            strokeWidth: 2
            capStyle: ShapePath.RoundCap
            PathSvg { path: "M6 6 L18 18 M18 6 L6 18" }
        }
    }
}
