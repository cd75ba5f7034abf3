import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// The activity log: the user's past requests page by page, with search, type chips and a date
// range; a row opens its details. State and rules live in the controller; this view binds them.
Item {
    id: root
    objectName: "activityLogPage"
    property string screenName
    property string routeName
    property var routeArgument
    // The services come from the program unless the screen is given its own.
    property BackendAIService aiService: AppServices.aiService
    property MessageBars messageBars: AppServices.messageBars
    readonly property alias controller: logController
    readonly property AppTheme theme: Theme.current

    ActivityLogController {
        id: logController
        aiService: root.aiService
        messageBars: root.messageBars
    }

    // Closing the page ends its controller, which drops the search pause and every answer still out.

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
                        // Back points the way the reading goes.
                        name: root.LayoutMirroring.enabled ? "arrow_forward" : "arrow_back"
                        size: 20
                        color: root.theme.onSurface
                    }
                    onClicked: logController.goBack()
                }
            }
            title: Component {
                RowLayout {
                    spacing: 8
                    AppIcon {
                        name: "history"
                        size: 20
                        color: root.theme.primary
                    }
                    Text {
                        objectName: "titleText"
                        Layout.fillWidth: true
                        text: "History"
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
                        implicitWidth: 32
                        implicitHeight: 46
                        BusyIndicator {
                            objectName: "titleSpinner"
                            anchors.centerIn: parent
                            width: 22
                            height: 22
                            running: logController.isLoading
                            visible: logController.isLoading
                        }
                    }
                }
            ]
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 16
            spacing: 10

            // Search field with its clear button.
            TextField {
                id: searchField
                objectName: "searchField"
                Accessible.name: placeholderText
                Layout.fillWidth: true
                placeholderText: "Search request text…"
                placeholderTextColor: Theme.current.textFieldMuted
                horizontalAlignment: TextInput.AlignLeft
                // Paddings do not follow a mirrored layout by themselves.
                readonly property bool mirrored: LayoutMirroring.enabled
                readonly property real iconSide: 40
                readonly property real clearSide: clearSearch.visible ? 44 : 12
                leftPadding: mirrored ? clearSide : iconSide
                rightPadding: mirrored ? iconSide : clearSide
                focus: true
                onTextChanged: logController.searchChanged(text)
                AppIcon {
                    anchors.left: parent.left
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    name: "search"
                    size: 20
                    color: root.theme.onSurfaceVariant
                }
                ToolButton {
                    id: clearSearch
                    objectName: "searchClearButton"
                    Accessible.name: ToolTip.text
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: logController.searchQuery.length > 0
                    implicitWidth: 40
                    implicitHeight: 40
                    ToolTip.visible: hovered
                    ToolTip.text: "Clear"
                    contentItem: AppIcon {
                        name: "close"
                        size: 18
                        color: root.theme.onSurfaceVariant
                    }
                    onClicked: {
                        searchField.text = ""
                        logController.searchChanged("")
                    }
                }
            }

            // Filter chips, one choice at a time.
            Row {
                spacing: 8
                Repeater {
                    model: [
                        { label: "All", value: "", name: "chipAll" },
                        { label: "Basic", value: "text_transformation", name: "chipBasic" },
                        { label: "Custom Hotkey", value: "custom_hotkey", name: "chipCustomHotkey" }
                    ]
                    delegate: AbstractButton {
                        id: chip
                        objectName: modelData.name
                        readonly property bool selected: logController.queryTypeFilter === modelData.value
                        checked: selected
                        implicitHeight: 32
                        implicitWidth: implicitContentWidth + 24
                        contentItem: Row {
                            spacing: 4
                            leftPadding: 12
                            AppIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: chip.selected
                                name: "check"
                                size: 16
                                color: root.theme.chipLabelColor
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.label
                                textFormat: Text.PlainText
                                font: root.theme.chipLabel
                                color: root.theme.chipLabelColor
                            }
                        }
                        background: Rectangle {
                            radius: 8
                            color: chip.selected ? root.theme.chipSelectedBackground : root.theme.chipBackground
                            border.color: root.theme.chipBorder
                            border.width: 1
                        }
                        onClicked: logController.selectFilter(modelData.value)
                    }
                }
            }

            // Date range, its clear button, refresh.
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Button {
                    id: rangeButton
                    objectName: "dateRangeButton"
                    Layout.fillWidth: true
                    flat: true
                    font.capitalization: Font.MixedCase
                    contentItem: RowLayout {
                        spacing: 8
                        AppIcon {
                            name: "date_range"
                            size: 18
                            color: root.theme.outlinedButtonForeground
                        }
                        Text {
                            objectName: "dateRangeLabel"
                            Layout.fillWidth: true
                            text: logController.dateRangeLabel
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font: root.theme.outlinedButtonText
                            color: root.theme.outlinedButtonForeground
                        }
                    }
                    background: Rectangle {
                        implicitHeight: 40
                        radius: root.theme.buttonRadius
                        color: rangeButton.hovered ? root.theme.alpha(root.theme.primary, 0.06) : "transparent"
                        border.color: root.theme.outlinedButtonBorder
                        border.width: 1
                    }
                    onClicked: rangeDialog.get().openFor(logController)
                }
                ToolButton {
                    objectName: "dateRangeClearButton"
                    Accessible.name: ToolTip.text
                    enabled: logController.hasDateRange
                    ToolTip.visible: hovered
                    ToolTip.text: "Clear"
                    contentItem: AppIcon {
                        name: "filter_alt_off"
                        size: 20
                        color: root.theme.onSurfaceVariant
                        opacity: parent.enabled ? 1 : 0.38
                    }
                    onClicked: logController.clearRange()
                }
                ToolButton {
                    objectName: "refreshButton"
                    Accessible.name: ToolTip.text
                    enabled: !logController.isLoading
                    ToolTip.visible: hovered
                    ToolTip.text: "Refresh"
                    contentItem: AppIcon {
                        name: "refresh"
                        size: 20
                        color: root.theme.onSurfaceVariant
                        opacity: parent.enabled ? 1 : 0.38
                    }
                    onClicked: logController.refresh()
                }
            }

            Text {
                objectName: "countLine"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: logController.countText
                textFormat: Text.PlainText
                font: root.theme.bodySmall
                color: root.theme.bodySmallColor
            }

            // The list area: progress, the empty state or the list.
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                BusyIndicator {
                    objectName: "listProgress"
                    anchors.centerIn: parent
                    visible: logController.listState === "loading"
                    running: visible
                }
                Text {
                    objectName: "emptyText"
                    anchors.centerIn: parent
                    width: Math.min(parent.width, 480)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    visible: logController.listState === "empty"
                    text: logController.emptyText
                    textFormat: Text.PlainText
                    font: root.theme.bodyMedium
                    color: root.theme.onSurfaceVariant
                }
                ListView {
                    id: list
                    objectName: "activityList"
                    anchors.fill: parent
                    visible: logController.listState === "list"
                    clip: true
                    spacing: 8
                    model: logController.model
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}
                    onContentYChanged: logController.scrolled(contentY - originY, Math.max(0, contentHeight - height))

                    delegate: ActivityRow {
                        width: ListView.view.width
                        objectName: "activityRow_" + index
                        onOpened: sheet.get().showDetails(logController.model.details(index))
                    }

                    footer: Item {
                        width: ListView.view ? ListView.view.width : 0
                        implicitHeight: logController.hasMore ? footerColumn.implicitHeight + 16 : 16
                        height: implicitHeight
                        Column {
                            id: footerColumn
                            visible: logController.hasMore
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.top: parent.top
                            anchors.topMargin: 8
                            spacing: 6
                            Text {
                                objectName: "loadingMoreText"
                                anchors.horizontalCenter: parent.horizontalCenter
                                visible: logController.isLoading
                                text: "Loading more…"
                                textFormat: Text.PlainText
                                font: root.theme.bodySmall
                                color: root.theme.bodySmallColor
                            }
                            Button {
                                id: loadMore
                                objectName: "loadMoreButton"
                                anchors.horizontalCenter: parent.horizontalCenter
                                enabled: !logController.isLoading
                                flat: true
                                text: "Load more"
                                font.capitalization: Font.MixedCase
                                background: Rectangle {
                                    implicitHeight: 36
                                    implicitWidth: 120
                                    radius: root.theme.buttonRadius
                                    color: "transparent"
                                    border.color: root.theme.outlinedButtonBorder
                                    border.width: 1
                                    opacity: loadMore.enabled ? 1 : 0.38
                                }
                                onClicked: logController.loadMore()
                            }
                        }
                    }
                }
            }
        }
    }

    // One record: kind icon, title, time, two lines of the request, chevron.
    component ActivityRow: AbstractButton {
        id: row
        required property int index
        required property string title
        required property string time
        required property bool isCustomHotkey
        required property string preview
        signal opened()
        topPadding: 12
        bottomPadding: 12
        leftPadding: 14
        rightPadding: 10
        hoverEnabled: true
        background: Rectangle {
            radius: 12
            color: row.hovered ? root.theme.alpha(root.theme.primary, 0.06) : root.theme.cardColor
            border.color: root.theme.cardBorder
            border.width: 1
        }
        contentItem: RowLayout {
            spacing: 12
            AppIcon {
                objectName: "rowIcon"
                Layout.alignment: Qt.AlignTop
                name: row.isCustomHotkey ? "keyboard" : "auto_awesome"
                size: 22
                color: row.isCustomHotkey ? root.theme.primary : root.theme.secondary
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    objectName: "rowTitle"
                    Layout.fillWidth: true
                    // Explicit, so that a mirrored layout mirrors it too.
                    horizontalAlignment: Text.AlignLeft
                    text: row.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: root.theme.titleSmall
                    color: root.theme.textColor
                }
                Text {
                    objectName: "rowTime"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    text: row.time
                    textFormat: Text.PlainText
                    font: root.theme.bodySmall
                    color: root.theme.bodySmallColor
                }
                Text {
                    objectName: "rowPreview"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    visible: row.preview.length > 0
                    text: row.preview
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font: root.theme.bodyMedium
                    color: root.theme.textColor
                }
            }
            AppIcon {
                name: row.LayoutMirroring.enabled ? "chevron_left" : "chevron_right"
                size: 20
                color: root.theme.onSurfaceVariant
            }
        }
        onClicked: opened()
    }

    PopupOnDemand {
        id: sheet
        host: root
        ActivityDetailsSheet {
            // Popups live on the window's overlay, outside the page: they take its mirroring.
            layoutMirrored: root.LayoutMirroring.enabled
            onCopyRequested: (text) => logController.copyText(text)
        }
    }

    PopupOnDemand {
        id: rangeDialog
        host: root
        DateRangeDialog {
            layoutMirrored: root.LayoutMirroring.enabled
            onRangePicked: (startYear, startMonth, startDay, endYear, endMonth, endDay) =>
                logController.applyRange(startYear, startMonth, startDay, endYear, endMonth, endDay)
        }
    }
}
