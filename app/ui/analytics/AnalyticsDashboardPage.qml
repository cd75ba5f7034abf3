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
    // The services come from the program unless the screen is given its own.
    property StatsService stats: AppServices.stats
    property BackendAIService aiService: AppServices.aiService
    property MessageBars messageBars: AppServices.messageBars
    property Navigator navigator: AppServices.navigator
    readonly property alias controller: dashboard
    readonly property AppTheme theme: Theme.current

    AnalyticsDashboardController {
        id: dashboard
        stats: root.stats
        aiService: root.aiService
        messageBars: root.messageBars
        navigator: root.navigator
        language: L10n.language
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
                    Accessible.name: L10n.texts.backButtonLabel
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
                        text: L10n.texts.tileAnalyticsDashboard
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
                        Accessible.name: ToolTip.text
                        implicitWidth: 40
                        implicitHeight: 46
                        enabled: !dashboard.isLoading
                        ToolTip.visible: hovered
                        ToolTip.text: L10n.texts.analyticsRefreshTooltip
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
                        Accessible.name: ToolTip.text
                        implicitWidth: 40
                        implicitHeight: 46
                        ToolTip.visible: hovered
                        ToolTip.text: L10n.texts.analyticsExportTooltip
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
                    text: L10n.texts.analyticsTimePeriodLabel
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
                    { name: "overview", icon: "dashboard", text: L10n.texts.analyticsTabOverview },
                    { name: "hotkeys", icon: "keyboard", text: L10n.texts.analyticsTabHotkeys },
                    { name: "trends", icon: "timeline", text: L10n.texts.analyticsTabUsageTrends },
                    { name: "insights", icon: "insights", text: L10n.texts.analyticsTabInsights }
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

                AnalyticsOverviewTab {
                    controller: dashboard
                    onActivityChosen: (activity) => sheet.get().showDetails(activity)
                }
                AnalyticsHotkeysTab {
                    controller: dashboard
                }
                AnalyticsTrendsTab {
                    controller: dashboard
                }
                AnalyticsInsightsTab {
                    controller: dashboard
                    onTipsRequested: (dialog) => tipsDialog.get().showTips(dialog)
                }
            }
        }
    }

    PopupOnDemand {
        id: sheet
        host: root
        ActivityDetailsSheet {
            // Popups live on the window's overlay, outside the page: they take its mirroring.
            layoutMirrored: root.LayoutMirroring.enabled
            onCopyRequested: (text) => dashboard.copyText(text)
        }
    }

    PopupOnDemand {
        id: tipsDialog
        host: root
        AnalyticsTipsDialog {
            layoutMirrored: root.LayoutMirroring.enabled
        }
    }
}
