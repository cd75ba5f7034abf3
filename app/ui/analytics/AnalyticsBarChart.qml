import QtQuick
import Scrivo
import Scrivo.DesignSystem

// A bar chart of the dashboard drawn in Qt Quick: one bar per entry of the model in its order,
// rounded at the top, its label under it, value labels and grid lines on the left. `chart` is
// the controller's map (bars, yMax, yAxis); a bar's colour comes from `colourOf(bar)`.
Item {
    id: root
    property var chart: ({})
    property var colourOf: function(bar) { return theme.secondary }
    property string barNamePrefix: "bar"
    readonly property AppTheme theme: Theme.current
    readonly property var bars: chart.bars || []
    readonly property var yAxis: chart.yAxis || ({})
    readonly property real yMax: chart.yMax > 0 ? chart.yMax : 1

    implicitHeight: 200

    readonly property real axisWidth: 36
    readonly property real labelHeight: 18
    readonly property real plotHeight: Math.max(0, height - labelHeight - 6)
    readonly property real plotWidth: Math.max(0, width - axisWidth - 8)

    function yOf(value) { return 6 + plotHeight - plotHeight * Math.min(value, yMax) / yMax }

    // Grid lines and value labels.
    Repeater {
        model: root.yAxis.gridLines || []
        delegate: Rectangle {
            required property var modelData
            x: root.axisWidth
            width: root.plotWidth
            height: 1
            y: root.yOf(modelData)
            color: root.theme.alpha(root.theme.onSurfaceVariant, 0.14)
        }
    }
    Repeater {
        model: root.yAxis.labels || []
        delegate: Text {
            required property var modelData
            x: root.axisWidth - width - 6
            y: root.yOf(modelData) - height / 2
            text: Math.round(modelData).toString()
            textFormat: Text.PlainText
            font.pixelSize: 10
            color: root.theme.onSurfaceVariant
        }
    }

    Repeater {
        model: root.bars
        delegate: Item {
            id: slot
            required property var modelData
            required property int index
            readonly property real slotWidth: root.bars.length > 0 ? root.plotWidth / root.bars.length : 0
            x: root.axisWidth + index * slotWidth
            width: slotWidth
            height: root.height

            Rectangle {
                id: bar
                objectName: root.barNamePrefix + "_" + slot.index
                readonly property color barColour: root.colourOf(slot.modelData)
                width: slot.modelData.width
                anchors.horizontalCenter: parent.horizontalCenter
                y: root.yOf(0) - height
                height: root.plotHeight * Math.max(0, Math.min(slot.modelData.height, root.yMax)) / root.yMax
                radius: Math.min(4, width / 2)
                color: barColour
                Behavior on height { NumberAnimation { duration: 150 } }
                // Square lower corners: only the top is rounded.
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: Math.min(parent.height, parent.radius)
                    color: parent.color
                }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: root.yOf(0) + 4
                width: Math.max(0, slot.slotWidth - 4)
                horizontalAlignment: Text.AlignHCenter
                text: slot.modelData.label
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 10
                color: root.theme.onSurfaceVariant
            }
        }
    }
}
