import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// The dashboard's usage trends tab: the daily trend, the hourly pattern and the weekly comparison.
AnalyticsTabColumn {
    id: tab
    required property AnalyticsDashboardController controller
    // The tab's figures as plain values: the views' checker looks for the keys of a QVariantMap
    // property among its own properties.
    readonly property var usageTrends: controller.usageTrends
    objectName: "trendsTab"
    AnalyticsCard {
        title: L10n.texts.analyticsDailyUsageTrend
        icon: "calendar_today"
        AnalyticsEmptyText {
            visible: !tab.usageTrends.hasTrend
            text: L10n.texts.analyticsNoTrendDataForPeriod
        }
        AnalyticsLineChart {
            objectName: "trendChart"
            visible: tab.usageTrends.hasTrend
            Layout.fillWidth: true
            Layout.preferredHeight: 200
            controller: tab.controller
            chart: tab.usageTrends.trendChart
            gradientLine: false
            dots: true
        }
    }
    AnalyticsCard {
        title: L10n.texts.analyticsHourlyUsagePattern
        icon: "schedule"
        AnalyticsBarChart {
            objectName: "hourlyChart"
            Layout.fillWidth: true
            Layout.preferredHeight: 200
            barNamePrefix: "hourBar"
            chart: tab.usageTrends.hourlyChart
        }
    }
    AnalyticsCard {
        title: L10n.texts.analyticsWeeklyComparison
        icon: "compare_arrows"
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 12
            rowSpacing: 12
            Repeater {
                model: tab.usageTrends.weekly
                delegate: AnalyticsSmallCard {
                    required property var modelData
                    required property int index
                    objectName: "weeklyCard_" + index
                    card: modelData
                }
            }
        }
    }
}
