import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// The analytics dashboard: title bar, period chips, and four tabs of one period's statistics. The
// controller holds the load policy and makes every figure; this view binds them.
Item {
    id: root
    objectName: "analyticsDashboardPage"
    property string screenName
    property string routeName
    property var routeArgument
    property var stats: null          // StatsService
    property var aiService: null      // BackendAIService
    property var messageBars: null    // the window's MessageBars
    property var navigator: null
    readonly property alias controller: dashboard
    readonly property AppTheme theme: Theme.current
    readonly property var t: L10n.texts
    // The tabs' figures as plain values: the views' checker looks for the keys of a QVariantMap
    // property among its own properties.
    readonly property var overview: dashboard.overview
    readonly property var hotkeys: dashboard.hotkeys
    readonly property var usageTrends: dashboard.usageTrends
    readonly property var insights: dashboard.insights

    AnalyticsDashboardController {
        id: dashboard
        stats: root.stats
        aiService: root.aiService
        messageBars: root.messageBars
        navigator: root.navigator
        language: L10n.language
    }

    // After the first frame: the AI service's changes are followed and the first load starts.
    Timer {
        interval: 0
        running: true
        onTriggered: dashboard.start()
    }

    function colour(name) {
        if (name === "primary") return theme.primary
        if (name === "error") return theme.error
        return theme.secondary   // the theme has no tertiary colour
    }

    // ---- pieces ----

    // A card with an icon and a title above its content.
    component Card: Rectangle {
        id: card
        default property alias content: body.data
        property string title
        property string icon
        Layout.fillWidth: true
        implicitHeight: body.implicitHeight + 64
        radius: root.theme.cardRadius
        color: root.theme.cardColor
        border.color: root.theme.cardBorder
        border.width: 1
        RowLayout {
            id: heading
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 16
            spacing: 8
            AppIcon {
                name: card.icon
                size: 20
                color: root.theme.primary
            }
            Text {
                Layout.fillWidth: true
                text: card.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: root.theme.titleSmall
                color: root.theme.textColor
            }
        }
        ColumnLayout {
            id: body
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: heading.bottom
            anchors.margins: 16
            anchors.topMargin: 12
            spacing: 8
        }
    }

    // A small card: label, a large value in its colour, a sub-text.
    component SmallCard: Rectangle {
        id: small
        property var card: ({})
        property string icon
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: smallColumn.implicitHeight + 24
        radius: 10
        color: root.theme.alpha(root.colour(card.colour), 0.08)
        border.color: root.theme.alpha(root.colour(card.colour), 0.25)
        border.width: 1
        ColumnLayout {
            id: smallColumn
            anchors.fill: parent
            anchors.margins: 12
            spacing: 4
            RowLayout {
                spacing: 6
                AppIcon {
                    visible: small.icon.length > 0
                    name: small.icon
                    size: 16
                    color: root.colour(small.card.colour)
                }
                Text {
                    Layout.fillWidth: true
                    text: small.card.label || ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: root.theme.bodySmall
                    color: root.theme.onSurfaceVariant
                }
            }
            Text {
                Layout.fillWidth: true
                text: small.card.value || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 22
                font.bold: true
                color: root.colour(small.card.colour)
            }
            Text {
                Layout.fillWidth: true
                text: small.card.subText || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: root.theme.bodySmall
                color: root.theme.onSurfaceVariant
            }
        }
    }

    // A text in place of content.
    component EmptyText: Text {
        Layout.fillWidth: true
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font: root.theme.bodyMedium
        color: root.theme.onSurfaceVariant
    }

    // A tab's scrolling column of cards.
    component TabColumn: Flickable {
        id: flick
        default property alias cards: cardColumn.data
        clip: true
        contentWidth: width
        contentHeight: cardColumn.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        ScrollBar.vertical: ScrollBar {}
        ColumnLayout {
            id: cardColumn
            x: 16
            y: 16
            width: flick.width - 32
            spacing: 16
        }
    }

    AppSurfaceBackground {
        anchors.fill: parent
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        AppTitleBar {
            objectName: "titleBar"
            Layout.fillWidth: true
            implicitHeight: 46
            leading: Component {
                ToolButton {
                    objectName: "backButton"
                    implicitWidth: 46
                    implicitHeight: 46
                    contentItem: AppIcon {
                        objectName: "backIcon"
                        // Back points the way the reading goes.
                        name: L10n.layoutMirrored ? "arrow_forward" : "arrow_back"
                        size: 20
                        color: root.theme.onSurface
                    }
                    onClicked: dashboard.goBack()
                }
            }
            title: Component {
                RowLayout {
                    spacing: 8
                    AppIcon {
                        name: "analytics"
                        size: 20
                        color: root.theme.primary
                    }
                    Text {
                        objectName: "titleText"
                        Layout.fillWidth: true
                        text: root.t.tileAnalyticsDashboard
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: root.theme.titleMedium
                        color: root.theme.textColor
                    }
                }
            }
            actions: [
                Component {
                    Item {
                        implicitWidth: dashboard.isLoading ? 32 : 0
                        implicitHeight: 46
                        BusyIndicator {
                            objectName: "titleSpinner"
                            anchors.centerIn: parent
                            width: 22
                            height: 22
                            running: dashboard.isLoading
                            visible: dashboard.isLoading
                        }
                    }
                },
                Component {
                    ToolButton {
                        objectName: "refreshButton"
                        implicitWidth: 40
                        implicitHeight: 46
                        enabled: !dashboard.isLoading
                        ToolTip.visible: hovered
                        ToolTip.text: root.t.analyticsRefreshTooltip
                        contentItem: AppIcon {
                            name: "refresh"
                            size: 20
                            color: parent.enabled ? root.theme.onSurface : root.theme.alpha(root.theme.onSurface, 0.38)
                        }
                        onClicked: dashboard.refresh()
                    }
                },
                Component {
                    ToolButton {
                        objectName: "exportButton"
                        implicitWidth: 40
                        implicitHeight: 46
                        ToolTip.visible: hovered
                        ToolTip.text: root.t.analyticsExportTooltip
                        contentItem: AppIcon {
                            name: "download"
                            size: 20
                            color: root.theme.onSurface
                        }
                        onClicked: dashboard.exportAnalytics()
                    }
                }
            ]
        }

        // Period selector: a row of chips that scrolls sideways.
        Flickable {
            Layout.fillWidth: true
            Layout.preferredHeight: 52
            contentWidth: chipRow.implicitWidth + 32
            contentHeight: height
            clip: true
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            RowLayout {
                id: chipRow
                x: 16
                height: parent.height
                spacing: 8
                Text {
                    text: root.t.analyticsTimePeriodLabel
                    textFormat: Text.PlainText
                    font: root.theme.bodyMedium
                    color: root.theme.textColor
                }
                Repeater {
                    model: dashboard.periods
                    delegate: Rectangle {
                        id: chip
                        required property var modelData
                        readonly property bool selected: modelData.code === dashboard.selectedPeriod
                        objectName: "periodChip_" + modelData.code
                        implicitWidth: chipText.implicitWidth + 28
                        implicitHeight: 32
                        radius: 16
                        color: selected ? root.theme.primary : "transparent"
                        border.color: selected ? root.theme.primary : root.theme.outline
                        border.width: 1
                        Text {
                            id: chipText
                            anchors.centerIn: parent
                            text: chip.modelData.label
                            textFormat: Text.PlainText
                            font: root.theme.labelLarge
                            color: chip.selected ? root.theme.onPrimary : root.theme.textColor
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: dashboard.selectPeriod(chip.modelData.code)
                        }
                    }
                }
            }
        }

        TabBar {
            id: tabBar
            objectName: "tabBar"
            Layout.fillWidth: true
            currentIndex: tabs.currentIndex
            background: Rectangle { color: "transparent" }
            Repeater {
                model: [
                    { name: "overview", icon: "dashboard", text: root.t.analyticsTabOverview },
                    { name: "hotkeys", icon: "keyboard", text: root.t.analyticsTabHotkeys },
                    { name: "trends", icon: "timeline", text: root.t.analyticsTabUsageTrends },
                    { name: "insights", icon: "insights", text: root.t.analyticsTabInsights }
                ]
                delegate: TabButton {
                    id: tabButton
                    required property var modelData
                    objectName: "tab_" + modelData.name
                    contentItem: RowLayout {
                        spacing: 6
                        Item { Layout.fillWidth: true }
                        AppIcon {
                            name: tabButton.modelData.icon
                            size: 18
                            color: tabButton.checked ? root.theme.primary : root.theme.onSurfaceVariant
                        }
                        Text {
                            text: tabButton.modelData.text
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font: root.theme.labelLarge
                            color: tabButton.checked ? root.theme.primary : root.theme.onSurfaceVariant
                        }
                        Item { Layout.fillWidth: true }
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                objectName: "loadingIndicator"
                anchors.centerIn: parent
                running: dashboard.isLoading
                visible: dashboard.isLoading
            }

            SwipeView {
                id: tabs
                objectName: "tabs"
                anchors.fill: parent
                currentIndex: tabBar.currentIndex
                visible: !dashboard.isLoading
                clip: true

                // ---- Overview ----
                TabColumn {
                    objectName: "overviewTab"

                    GridLayout {
                        id: metrics
                        Layout.fillWidth: true
                        columns: 2
                        columnSpacing: 16
                        rowSpacing: 16
                        readonly property real cardWidth: (width - columnSpacing) / 2
                        Repeater {
                            model: root.overview.cards
                            delegate: Rectangle {
                                required property var modelData
                                required property int index
                                objectName: "metricCard_" + index
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                Layout.preferredHeight: metrics.cardWidth / 2.5
                                radius: root.theme.cardRadius
                                color: root.theme.cardColor
                                border.color: root.theme.cardBorder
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
                                            color: root.colour(modelData.colour)
                                        }
                                        Text {
                                            Layout.fillWidth: true
                                            text: modelData.label
                                            textFormat: Text.PlainText
                                            elide: Text.ElideRight
                                            font: root.theme.bodyMedium
                                            color: root.theme.onSurfaceVariant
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
                                        color: root.colour(modelData.colour)
                                    }
                                }
                            }
                        }
                    }

                    Card {
                        title: root.t.analyticsUsageOverTime
                        icon: "timeline"
                        AnalyticsLineChart {
                            objectName: "usageChart"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 200
                            controller: dashboard
                            chart: root.overview.usageChart
                            gradientLine: true
                        }
                    }

                    Card {
                        title: root.t.analyticsTopHotkeys
                        icon: "keyboard"
                        EmptyText {
                            visible: root.overview.topHotkeys.length === 0
                            text: root.t.analyticsNoActivityForPeriod
                        }
                        Repeater {
                            model: root.overview.topHotkeys
                            delegate: Rectangle {
                                id: topRow
                                required property var modelData
                                required property int index
                                readonly property color accent: modelData.isDefault ? root.theme.secondary : root.theme.primary
                                objectName: "topHotkey_" + index
                                Layout.fillWidth: true
                                implicitHeight: 56
                                radius: 10
                                color: root.theme.alpha(accent, 0.05)
                                border.color: root.theme.alpha(accent, 0.25)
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
                                            color: root.theme.onPrimary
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
                                            font: root.theme.bodyMedium
                                            color: root.theme.textColor
                                        }
                                        Text {
                                            Layout.fillWidth: true
                                            text: topRow.modelData.key
                                            textFormat: Text.PlainText
                                            elide: Text.ElideRight
                                            maximumLineCount: 1
                                            font: root.theme.bodySmall
                                            color: root.theme.onSurfaceVariant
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
                                            text: root.t.analyticsUsesSuffix
                                            textFormat: Text.PlainText
                                            font: root.theme.bodySmall
                                            color: root.theme.onSurfaceVariant
                                        }
                                    }
                                }
                            }
                        }
                    }

                    Card {
                        title: root.t.analyticsRecentActivity
                        icon: "history"
                        EmptyText {
                            visible: root.overview.recentActivity.length === 0
                            text: root.t.analyticsNoRecentActivity
                        }
                        Repeater {
                            model: root.overview.recentActivity
                            delegate: ItemDelegate {
                                id: activityRow
                                required property var modelData
                                required property int index
                                objectName: "activityRow_" + index
                                Layout.fillWidth: true
                                implicitHeight: 52
                                onClicked: sheet.showDetails(modelData)
                                contentItem: RowLayout {
                                    spacing: 12
                                    AppIcon {
                                        name: activityRow.modelData.isCustomHotkey ? "keyboard" : "auto_awesome"
                                        size: 20
                                        color: activityRow.modelData.isCustomHotkey ? root.theme.primary : root.theme.secondary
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
                                            font: root.theme.bodyMedium
                                            color: root.theme.textColor
                                        }
                                        Text {
                                            Layout.fillWidth: true
                                            text: activityRow.modelData.time
                                            textFormat: Text.PlainText
                                            font: root.theme.bodySmall
                                            color: root.theme.onSurfaceVariant
                                        }
                                    }
                                    AppIcon {
                                        name: root.LayoutMirroring.enabled ? "chevron_left" : "chevron_right"
                                        size: 20
                                        color: root.theme.onSurfaceVariant
                                    }
                                }
                            }
                        }
                        Button {
                            objectName: "viewAllActivityButton"
                            Layout.fillWidth: true
                            flat: true
                            text: root.t.analyticsViewAllActivity
                            onClicked: dashboard.openActivityLog()
                        }
                    }
                }

                // ---- Hotkeys: the table's rows are made as they scroll into view ----
                ListView {
                    id: hotkeysTab
                    objectName: "hotkeysTab"
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}
                    readonly property var table: root.hotkeys.table
                    readonly property real columnUnit: (width - 64) / 9
                    model: table
                    header: ColumnLayout {
                        width: hotkeysTab.width
                        spacing: 0
                        Item { implicitHeight: 16 }
                        Card {
                            Layout.leftMargin: 16
                            Layout.rightMargin: 16
                            title: root.t.analyticsHotkeyPerformance
                            icon: "bar_chart"
                            EmptyText {
                                visible: hotkeysTab.table.length === 0
                                text: root.t.analyticsNoHotkeyUsageForPeriod
                            }
                            AnalyticsBarChart {
                                objectName: "hotkeyChart"
                                visible: hotkeysTab.table.length > 0
                                Layout.fillWidth: true
                                Layout.preferredHeight: 250
                                barNamePrefix: "hotkeyBar"
                                chart: root.hotkeys.chart
                                colourOf: function(bar) { return bar.isDefault ? root.theme.secondary : root.theme.primary }
                            }
                        }
                        Item { implicitHeight: 16 }
                        Rectangle {
                            Layout.fillWidth: true
                            Layout.leftMargin: 16
                            Layout.rightMargin: 16
                            implicitHeight: 100
                            radius: root.theme.cardRadius
                            color: root.theme.cardColor
                            border.color: root.theme.cardBorder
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
                                    color: root.theme.primary
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: root.t.analyticsDetailedStatistics
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font: root.theme.titleSmall
                                    color: root.theme.textColor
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
                                color: root.theme.alpha(root.theme.primary, 0.08)
                                Row {
                                    anchors.fill: parent
                                    anchors.leftMargin: 8
                                    Repeater {
                                        model: [
                                            { text: root.t.analyticsColumnHotkey, share: 3 },
                                            { text: root.t.analyticsColumnUsage, share: 2 },
                                            { text: root.t.analyticsColumnSuccessRate, share: 2 },
                                            { text: root.t.analyticsColumnAvgTime, share: 2 }
                                        ]
                                        delegate: Text {
                                            required property var modelData
                                            width: hotkeysTab.columnUnit * modelData.share
                                            height: 36
                                            verticalAlignment: Text.AlignVCenter
                                            text: modelData.text
                                            textFormat: Text.PlainText
                                            elide: Text.ElideRight
                                            font.bold: true
                                            font.pixelSize: root.theme.bodySmall.pixelSize
                                            color: root.theme.textColor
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
                        width: hotkeysTab.width - 32
                        x: 16
                        height: 36
                        color: root.theme.cardColor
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
                                    width: hotkeysTab.columnUnit * modelData.share
                                    height: 36
                                    verticalAlignment: Text.AlignVCenter
                                    text: modelData.text
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    font: root.theme.bodySmall
                                    color: root.theme.textColor
                                }
                            }
                        }
                        Rectangle {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            height: 1
                            color: root.theme.divider
                        }
                    }
                    footer: Item {
                        width: hotkeysTab.width
                        height: footerText.visible ? footerText.implicitHeight + 48 : 16
                        Text {
                            id: footerText
                            visible: hotkeysTab.table.length === 0
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 16
                            text: root.t.analyticsNoHotkeyUsageForPeriod
                            textFormat: Text.PlainText
                            font: root.theme.bodyMedium
                            color: root.theme.onSurfaceVariant
                        }
                    }
                }

                // ---- Usage trends ----
                TabColumn {
                    objectName: "trendsTab"
                    Card {
                        title: root.t.analyticsDailyUsageTrend
                        icon: "calendar_today"
                        EmptyText {
                            visible: !root.usageTrends.hasTrend
                            text: root.t.analyticsNoTrendDataForPeriod
                        }
                        AnalyticsLineChart {
                            objectName: "trendChart"
                            visible: root.usageTrends.hasTrend
                            Layout.fillWidth: true
                            Layout.preferredHeight: 200
                            controller: dashboard
                            chart: root.usageTrends.trendChart
                            gradientLine: false
                            dots: true
                        }
                    }
                    Card {
                        title: root.t.analyticsHourlyUsagePattern
                        icon: "schedule"
                        AnalyticsBarChart {
                            objectName: "hourlyChart"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 200
                            barNamePrefix: "hourBar"
                            chart: root.usageTrends.hourlyChart
                        }
                    }
                    Card {
                        title: root.t.analyticsWeeklyComparison
                        icon: "compare_arrows"
                        GridLayout {
                            Layout.fillWidth: true
                            columns: 2
                            columnSpacing: 12
                            rowSpacing: 12
                            Repeater {
                                model: root.usageTrends.weekly
                                delegate: SmallCard {
                                    required property var modelData
                                    required property int index
                                    objectName: "weeklyCard_" + index
                                    card: modelData
                                }
                            }
                        }
                    }
                }

                // ---- Insights ----
                TabColumn {
                    objectName: "insightsTab"
                    Card {
                        title: root.t.analyticsAiGeneratedInsights
                        icon: "lightbulb"
                        EmptyText {
                            visible: root.insights.insights.length === 0
                            text: root.t.analyticsNoInsightsForPeriod
                        }
                        Repeater {
                            model: root.insights.insights
                            delegate: Rectangle {
                                id: insightBox
                                required property var modelData
                                Layout.fillWidth: true
                                implicitHeight: insightColumn.implicitHeight + 24
                                radius: 10
                                color: root.theme.alpha(root.colour(modelData.colour), 0.05)
                                border.color: root.theme.alpha(root.colour(modelData.colour), 0.3)
                                border.width: 1
                                RowLayout {
                                    anchors.fill: parent
                                    anchors.margins: 12
                                    spacing: 12
                                    AppIcon {
                                        Layout.alignment: Qt.AlignTop
                                        name: insightBox.modelData.icon
                                        size: 22
                                        color: root.colour(insightBox.modelData.colour)
                                    }
                                    ColumnLayout {
                                        id: insightColumn
                                        Layout.fillWidth: true
                                        spacing: 2
                                        Text {
                                            Layout.fillWidth: true
                                            text: insightBox.modelData.title
                                            textFormat: Text.PlainText
                                            font.bold: true
                                            font.pixelSize: root.theme.bodyMedium.pixelSize
                                            color: root.theme.textColor
                                        }
                                        Text {
                                            Layout.fillWidth: true
                                            text: insightBox.modelData.description
                                            textFormat: Text.PlainText
                                            wrapMode: Text.Wrap
                                            font: root.theme.bodySmall
                                            color: root.theme.onSurfaceVariant
                                        }
                                    }
                                }
                            }
                        }
                    }
                    Card {
                        title: root.t.analyticsProductivityMetrics
                        icon: "speed"
                        GridLayout {
                            Layout.fillWidth: true
                            columns: 2
                            columnSpacing: 12
                            rowSpacing: 12
                            Repeater {
                                model: root.insights.productivity
                                delegate: SmallCard {
                                    required property var modelData
                                    required property int index
                                    objectName: "productivityCard_" + index
                                    card: modelData
                                    icon: ["data_usage", "attach_money", "speed", "calendar_today"][index]
                                }
                            }
                        }
                    }
                    Card {
                        title: root.t.analyticsRecommendations
                        icon: "recommend"
                        Repeater {
                            model: root.insights.recommendations
                            delegate: Rectangle {
                                id: advice
                                required property var modelData
                                readonly property color accent: root.colour(modelData.colour)
                                Layout.fillWidth: true
                                implicitHeight: adviceRow.implicitHeight + 24
                                radius: 10
                                color: root.theme.alpha(accent, 0.05)
                                border.color: root.theme.alpha(accent, 0.3)
                                border.width: 1
                                RowLayout {
                                    id: adviceRow
                                    anchors.fill: parent
                                    anchors.margins: 12
                                    spacing: 12
                                    ColumnLayout {
                                        Layout.fillWidth: true
                                        spacing: 4
                                        RowLayout {
                                            spacing: 8
                                            AppIcon {
                                                name: advice.modelData.icon
                                                size: 20
                                                color: advice.accent
                                            }
                                            Text {
                                                Layout.fillWidth: true
                                                text: advice.modelData.title
                                                textFormat: Text.PlainText
                                                font.bold: true
                                                font.pixelSize: root.theme.bodyMedium.pixelSize
                                                color: root.theme.textColor
                                            }
                                        }
                                        Text {
                                            Layout.fillWidth: true
                                            text: advice.modelData.description
                                            textFormat: Text.PlainText
                                            wrapMode: Text.Wrap
                                            font: root.theme.bodySmall
                                            color: root.theme.onSurfaceVariant
                                        }
                                    }
                                    Button {
                                        id: actionButton
                                        objectName: "recommendation_" + advice.modelData.actionKey
                                        flat: true
                                        text: advice.modelData.actionText
                                        contentItem: Text {
                                            text: actionButton.text
                                            textFormat: Text.PlainText
                                            font: root.theme.labelLarge
                                            color: advice.accent
                                            horizontalAlignment: Text.AlignHCenter
                                            verticalAlignment: Text.AlignVCenter
                                        }
                                        background: Rectangle {
                                            implicitWidth: 96
                                            implicitHeight: 34
                                            radius: 17
                                            color: actionButton.down ? root.theme.alpha(advice.accent, 0.12) : "transparent"
                                            border.color: advice.accent
                                            border.width: 1
                                        }
                                        onClicked: {
                                            const dialog = dashboard.recommendationAction(advice.modelData.actionKey)
                                            if (dialog.title !== undefined) tipsDialog.showTips(dialog)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    ActivityDetailsSheet {
        id: sheet
        // Popups live on the window's overlay, outside the page: they take its mirroring.
        layoutMirrored: root.LayoutMirroring.enabled
        onCopyRequested: (text) => dashboard.copyText(text)
    }

    AnalyticsTipsDialog {
        id: tipsDialog
        layoutMirrored: root.LayoutMirroring.enabled
    }
}
