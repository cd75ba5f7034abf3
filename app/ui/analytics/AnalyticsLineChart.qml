import QtQuick
import QtCharts
import Scrivo
import Scrivo.DesignSystem

// A line chart of the dashboard: the area below a line, value axes from the controller's model,
// horizontal grid lines, and the points' date labels placed under them. `chart` is the model's
// map (points, xMin, xMax, yMin, yMax, yAxis).
Item {
    id: root
    property var chart: ({})
    property AnalyticsDashboardController controller: null
    property bool gradientLine: true     // primary to secondary, area fading; else primary, area at 18 %
    property bool dots: false
    readonly property AppTheme theme: Theme.current
    readonly property var points: chart.points || []
    readonly property var yAxis: chart.yAxis || ({})
    // Moves on with every redraw of the series, so the labels find their points again.
    property int revision: 0

    implicitHeight: 200

    function rebuild() {
        line.clear()
        stroke.clear()
        for (let i = 0; i < points.length; ++i) {
            line.append(points[i].x, points[i].y)
            stroke.append(points[i].x, points[i].y)
        }
        if (!root.controller) return
        root.controller.paintSeries(stroke, area,
            theme.primary, root.gradientLine ? theme.secondary : theme.primary,
            root.gradientLine ? theme.primary : theme.alpha(theme.primary, 0.18), root.gradientLine, root.dots)
    }
    onPointsChanged: rebuild()
    onWidthChanged: ++revision
    onHeightChanged: ++revision
    onVisibleChanged: relabelLater.restart()
    // The chart maps points only after its own layout: the labels follow one turn later.
    Timer {
        id: relabelLater
        interval: 0
        onTriggered: ++root.revision
    }
    onThemeChanged: rebuild()
    Component.onCompleted: rebuild()

    ChartView {
        id: view
        objectName: "lineChartView"
        anchors.fill: parent
        anchors.bottomMargin: 18
        antialiasing: true
        legend.visible: false
        backgroundColor: "transparent"
        plotAreaColor: "transparent"
        backgroundRoundness: 0
        dropShadowEnabled: false
        margins.top: 4
        margins.bottom: 0
        margins.left: 0
        margins.right: 8
        onPlotAreaChanged: relabelLater.restart()
        animationOptions: ChartView.SeriesAnimations
        animationDuration: 150

        // ValuesAxis is QValueAxis under its older name: Qt 6.4's type information lists the
        // class's properties under that name only, so the views' checker can read them there.
        ValuesAxis {
            id: axisX
            min: root.chart.xMin || 0
            max: root.chart.xMax || 1
            visible: false
            gridVisible: false
            labelsVisible: false
            lineVisible: false
        }
        ValuesAxis {
            id: axisY
            min: root.yAxis.min || 0
            max: root.yAxis.max || 1
            tickType: ValuesAxis.TicksDynamic
            tickAnchor: 0
            tickInterval: root.yAxis.labelStep || 1
            minorTickCount: Math.max(0, Math.round((root.yAxis.labelStep || 1) / (root.yAxis.gridStep || 1)) - 1)
            minorGridVisible: minorTickCount > 0
            labelFormat: "%d"
            labelsColor: root.theme.onSurfaceVariant
            labelsFont.pixelSize: 10
            gridLineColor: root.theme.alpha(root.theme.onSurfaceVariant, 0.18)
            minorGridLineColor: root.theme.alpha(root.theme.onSurfaceVariant, 0.10)
            lineVisible: false
            shadesVisible: false
        }
        AreaSeries {
            id: area
            axisX: axisX
            axisY: axisY
            upperSeries: LineSeries {
                id: line
            }
        }
        // The line itself, over the area.
        LineSeries {
            id: stroke
            axisX: axisX
            axisY: axisY
        }
    }

    // Date labels under their points ("MM/dd"); the model leaves out those that would not fit.
    Repeater {
        model: root.points
        delegate: Text {
            required property var modelData
            readonly property point at: {
                view.plotArea   // follows the plot area's moves and the axes' ranges
                root.revision
                axisX.min; axisX.max; axisY.min; axisY.max
                return view.mapToPosition(Qt.point(modelData.x, axisY.min), stroke)
            }
            visible: modelData.label.length > 0
            text: modelData.label
            textFormat: Text.PlainText
            font.pixelSize: 10
            color: root.theme.onSurfaceVariant
            x: view.x + at.x - width / 2
            y: view.y + view.plotArea.y + view.plotArea.height + 4
        }
    }
}
