import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// The dashboard's hotkeys tab: their chart and table; the table's rows are made as they scroll into view.
ListView {
    id: tab
    required property AnalyticsDashboardController controller
    // The tab's figures as plain values: the views' checker looks for the keys of a QVariantMap
    // property among its own properties.
    readonly property var hotkeys: controller.hotkeys
    objectName: "hotkeysTab"
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}
    readonly property var table: tab.hotkeys.table
    readonly property real columnUnit: (width - 64) / 9
    model: table
    header: ColumnLayout {
        width: tab.width
        spacing: 0
        Item { implicitHeight: 16 }
        AnalyticsCard {
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            title: L10n.texts.analyticsHotkeyPerformance
            icon: "bar_chart"
            AnalyticsEmptyText {
                visible: tab.table.length === 0
                text: L10n.texts.analyticsNoHotkeyUsageForPeriod
            }
            AnalyticsBarChart {
                objectName: "hotkeyChart"
                visible: tab.table.length > 0
                Layout.fillWidth: true
                Layout.preferredHeight: 250
                barNamePrefix: "hotkeyBar"
                chart: tab.hotkeys.chart
                colourOf: function(bar) { return bar.isDefault ? Theme.current.secondary : Theme.current.primary }
            }
        }
        Item { implicitHeight: 16 }
        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            implicitHeight: 100
            radius: Theme.current.cardRadius
            color: Theme.current.cardColor
            border.color: Theme.current.cardBorder
            border.width: 1
            RowLayout {
                id: tableHeading
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 16
                spacing: 8
                AppIcon {
                    name: "list"
                    size: 20
                    color: Theme.current.primary
                }
                Text {
                    Layout.fillWidth: true
                    text: L10n.texts.analyticsDetailedStatistics
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Theme.current.titleSmall
                    color: Theme.current.textColor
                }
            }
            Rectangle {
                objectName: "tableHeader"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 16
                anchors.bottomMargin: 0
                height: 36
                color: Theme.current.alpha(Theme.current.primary, 0.08)
                Row {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    Repeater {
                        model: [
                            { text: L10n.texts.analyticsColumnHotkey, share: 3 },
                            { text: L10n.texts.analyticsColumnUsage, share: 2 },
                            { text: L10n.texts.analyticsColumnSuccessRate, share: 2 },
                            { text: L10n.texts.analyticsColumnAvgTime, share: 2 }
                        ]
                        delegate: Text {
                            required property var modelData
                            width: tab.columnUnit * modelData.share
                            height: 36
                            verticalAlignment: Text.AlignVCenter
                            text: modelData.text
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.bold: true
                            font.pixelSize: Theme.current.bodySmall.pixelSize
                            color: Theme.current.textColor
                        }
                    }
                }
            }
        }
    }
    delegate: Rectangle {
        id: tableRow
        required property var modelData
        required property int index
        objectName: "tableRow_" + index
        width: tab.width - 32
        x: 16
        height: 36
        color: Theme.current.cardColor
        Row {
            anchors.fill: parent
            anchors.leftMargin: 24
            Repeater {
                model: [
                    { text: tableRow.modelData.name, share: 3 },
                    { text: tableRow.modelData.usage, share: 2 },
                    { text: tableRow.modelData.successRate, share: 2 },
                    { text: tableRow.modelData.avgTime, share: 2 }
                ]
                delegate: Text {
                    required property var modelData
                    objectName: "tableCell"
                    width: tab.columnUnit * modelData.share
                    height: 36
                    verticalAlignment: Text.AlignVCenter
                    text: modelData.text
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Theme.current.bodySmall
                    color: Theme.current.textColor
                }
            }
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Theme.current.divider
        }
    }
    footer: Item {
        width: tab.width
        height: footerText.visible ? footerText.implicitHeight + 48 : 16
        Text {
            id: footerText
            visible: tab.table.length === 0
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            text: L10n.texts.analyticsNoHotkeyUsageForPeriod
            textFormat: Text.PlainText
            font: Theme.current.bodyMedium
            color: Theme.current.onSurfaceVariant
        }
    }
}
