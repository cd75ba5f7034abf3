import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// The dashboard's overview tab: the four figures, usage over time, the top hotkeys and the recent activity.
AnalyticsTabColumn {
    id: tab
    required property AnalyticsDashboardController controller
    // The tab's figures as plain values: the views' checker looks for the keys of a QVariantMap
    // property among its own properties.
    readonly property var overview: controller.overview
    // A row of the recent activity was chosen: the page shows its details.
    signal activityChosen(var activity)
    objectName: "overviewTab"

    GridLayout {
        id: metrics
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 16
        rowSpacing: 16
        readonly property real cardWidth: (width - columnSpacing) / 2
        Repeater {
            model: tab.overview.cards
            delegate: Rectangle {
                required property var modelData
                required property int index
                objectName: "metricCard_" + index
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: metrics.cardWidth / 2.5
                radius: Theme.current.cardRadius
                color: Theme.current.cardColor
                border.color: Theme.current.cardBorder
                border.width: 1
                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 14
                    spacing: 4
                    RowLayout {
                        spacing: 6
                        AppIcon {
                            name: ["query_stats", "check_circle", "trending_up", "check_circle"][index]
                            size: 18
                            color: AnalyticsColours.of(modelData.colour)
                        }
                        Text {
                            Layout.fillWidth: true
                            text: modelData.label
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font: Theme.current.bodyMedium
                            color: Theme.current.onSurfaceVariant
                        }
                    }
                    Item { Layout.fillHeight: true }
                    Text {
                        objectName: "metricValue_" + index
                        Layout.fillWidth: true
                        text: modelData.value
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 26
                        font.bold: true
                        color: AnalyticsColours.of(modelData.colour)
                    }
                }
            }
        }
    }

    AnalyticsCard {
        title: L10n.texts.analyticsUsageOverTime
        icon: "timeline"
        AnalyticsLineChart {
            objectName: "usageChart"
            Layout.fillWidth: true
            Layout.preferredHeight: 200
            controller: tab.controller
            chart: tab.overview.usageChart
            gradientLine: true
        }
    }

    AnalyticsCard {
        title: L10n.texts.analyticsTopHotkeys
        icon: "keyboard"
        AnalyticsEmptyText {
            visible: tab.overview.topHotkeys.length === 0
            text: L10n.texts.analyticsNoActivityForPeriod
        }
        Repeater {
            model: tab.overview.topHotkeys
            delegate: Rectangle {
                id: topRow
                required property var modelData
                required property int index
                readonly property color accent: modelData.isDefault ? Theme.current.secondary : Theme.current.primary
                objectName: "topHotkey_" + index
                Layout.fillWidth: true
                implicitHeight: 56
                radius: 10
                color: Theme.current.alpha(accent, 0.05)
                border.color: Theme.current.alpha(accent, 0.25)
                border.width: 1
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    spacing: 12
                    Rectangle {
                        implicitWidth: 28
                        implicitHeight: 28
                        radius: 14
                        color: topRow.accent
                        Text {
                            anchors.centerIn: parent
                            text: topRow.modelData.rank
                            font.bold: true
                            font.pixelSize: 12
                            color: Theme.current.onPrimary
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            Layout.fillWidth: true
                            text: topRow.modelData.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font: Theme.current.bodyMedium
                            color: Theme.current.textColor
                        }
                        Text {
                            Layout.fillWidth: true
                            text: topRow.modelData.key
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font: Theme.current.bodySmall
                            color: Theme.current.onSurfaceVariant
                        }
                    }
                    ColumnLayout {
                        spacing: 0
                        Text {
                            Layout.alignment: Qt.AlignRight
                            text: topRow.modelData.uses
                            font.bold: true
                            font.pixelSize: 16
                            color: topRow.accent
                        }
                        Text {
                            Layout.alignment: Qt.AlignRight
                            text: L10n.texts.analyticsUsesSuffix
                            textFormat: Text.PlainText
                            font: Theme.current.bodySmall
                            color: Theme.current.onSurfaceVariant
                        }
                    }
                }
            }
        }
    }

    AnalyticsCard {
        title: L10n.texts.analyticsRecentActivity
        icon: "history"
        AnalyticsEmptyText {
            visible: tab.overview.recentActivity.length === 0
            text: L10n.texts.analyticsNoRecentActivity
        }
        Repeater {
            model: tab.overview.recentActivity
            delegate: ItemDelegate {
                id: activityRow
                required property var modelData
                required property int index
                objectName: "activityRow_" + index
                Layout.fillWidth: true
                implicitHeight: 52
                onClicked: tab.activityChosen(modelData)
                contentItem: RowLayout {
                    spacing: 12
                    AppIcon {
                        name: activityRow.modelData.isCustomHotkey ? "keyboard" : "auto_awesome"
                        size: 20
                        color: activityRow.modelData.isCustomHotkey ? Theme.current.primary : Theme.current.secondary
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            Layout.fillWidth: true
                            text: activityRow.modelData.title
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font: Theme.current.bodyMedium
                            color: Theme.current.textColor
                        }
                        Text {
                            Layout.fillWidth: true
                            text: activityRow.modelData.time
                            textFormat: Text.PlainText
                            font: Theme.current.bodySmall
                            color: Theme.current.onSurfaceVariant
                        }
                    }
                    AppIcon {
                        name: tab.LayoutMirroring.enabled ? "chevron_left" : "chevron_right"
                        size: 20
                        color: Theme.current.onSurfaceVariant
                    }
                }
            }
        }
        Button {
            objectName: "viewAllActivityButton"
            Layout.fillWidth: true
            flat: true
            text: L10n.texts.analyticsViewAllActivity
            onClicked: tab.controller.openActivityLog()
        }
    }
}
