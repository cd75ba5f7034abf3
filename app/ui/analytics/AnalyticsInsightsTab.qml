import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// The dashboard's insights tab: the AI-generated insights, the productivity figures and the recommendations.
AnalyticsTabColumn {
    id: tab
    required property AnalyticsDashboardController controller
    // The tab's figures as plain values: the views' checker looks for the keys of a QVariantMap
    // property among its own properties.
    readonly property var insights: controller.insights
    // A recommendation asks for its tips dialog.
    signal tipsRequested(var dialog)
    objectName: "insightsTab"
    AnalyticsCard {
        title: L10n.texts.analyticsAiGeneratedInsights
        icon: "lightbulb"
        AnalyticsEmptyText {
            visible: tab.insights.insights.length === 0
            text: L10n.texts.analyticsNoInsightsForPeriod
        }
        Repeater {
            model: tab.insights.insights
            delegate: Rectangle {
                id: insightBox
                required property var modelData
                Layout.fillWidth: true
                implicitHeight: insightColumn.implicitHeight + 24
                radius: 10
                color: Theme.current.alpha(AnalyticsColours.of(modelData.colour), 0.05)
                border.color: Theme.current.alpha(AnalyticsColours.of(modelData.colour), 0.3)
                border.width: 1
                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 12
                    AppIcon {
                        Layout.alignment: Qt.AlignTop
                        name: insightBox.modelData.icon
                        size: 22
                        color: AnalyticsColours.of(insightBox.modelData.colour)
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
                            font.pixelSize: Theme.current.bodyMedium.pixelSize
                            color: Theme.current.textColor
                        }
                        Text {
                            Layout.fillWidth: true
                            text: insightBox.modelData.description
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: Theme.current.bodySmall
                            color: Theme.current.onSurfaceVariant
                        }
                    }
                }
            }
        }
    }
    AnalyticsCard {
        title: L10n.texts.analyticsProductivityMetrics
        icon: "speed"
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 12
            rowSpacing: 12
            Repeater {
                model: tab.insights.productivity
                delegate: AnalyticsSmallCard {
                    required property var modelData
                    required property int index
                    objectName: "productivityCard_" + index
                    card: modelData
                    icon: ["data_usage", "attach_money", "speed", "calendar_today"][index]
                }
            }
        }
    }
    AnalyticsCard {
        title: L10n.texts.analyticsRecommendations
        icon: "recommend"
        Repeater {
            model: tab.insights.recommendations
            delegate: Rectangle {
                id: advice
                required property var modelData
                readonly property color accent: AnalyticsColours.of(modelData.colour)
                Layout.fillWidth: true
                implicitHeight: adviceRow.implicitHeight + 24
                radius: 10
                color: Theme.current.alpha(accent, 0.05)
                border.color: Theme.current.alpha(accent, 0.3)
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
                                font.pixelSize: Theme.current.bodyMedium.pixelSize
                                color: Theme.current.textColor
                            }
                        }
                        Text {
                            Layout.fillWidth: true
                            text: advice.modelData.description
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: Theme.current.bodySmall
                            color: Theme.current.onSurfaceVariant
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
                            font: Theme.current.labelLarge
                            color: advice.accent
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        background: Rectangle {
                            implicitWidth: 96
                            implicitHeight: 34
                            radius: 17
                            color: actionButton.down ? Theme.current.alpha(advice.accent, 0.12) : "transparent"
                            border.color: advice.accent
                            border.width: 1
                        }
                        onClicked: {
                            const dialog = tab.controller.recommendationAction(advice.modelData.actionKey)
                            if (dialog.title !== undefined) tab.tipsRequested(dialog)
                        }
                    }
                }
            }
        }
    }
}
