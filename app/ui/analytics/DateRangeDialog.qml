import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// Picks a range of whole days: one month at a time, the first click the start, the second the end.
// The rules (bounds, clicks) live in DateRangeSelection.
Dialog {
    id: dialog
    objectName: "dateRangeDialog"
    signal rangePicked(int startYear, int startMonth, int startDay, int endYear, int endMonth, int endDay)
    readonly property AppTheme theme: Theme.current
    property bool layoutMirrored: false
    property int shownIndex: 0   // year * 12 + month (0 to 11), the month on show
    readonly property int shownYear: Math.floor(shownIndex / 12)
    readonly property int shownMonth: shownIndex % 12
    readonly property alias selection: selection

    // Opens on the controller's initial range and bounds.
    function openFor(controller) {
        controller.prepareRangeDialog(selection)
        shownIndex = selection.shownMonthIndex
        open()
    }
    readonly property bool canGoBack: shownIndex > selection.firstMonthIndex
    readonly property bool canGoForward: shownIndex < selection.lastMonthIndex

    DateRangeSelection {
        id: selection
    }

    modal: true
    Overlay.modal: ModalDim {}
    anchors.centerIn: parent
    parent: Overlay.overlay
    padding: 16
    background: Rectangle {
        color: dialog.theme.dialogBackground
        radius: dialog.theme.dialogRadius
        border.color: dialog.theme.dialogBorder
        border.width: 1
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8
        LayoutMirroring.enabled: dialog.layoutMirrored
        LayoutMirroring.childrenInherit: true
        Text {
            objectName: "rangeSelectionLabel"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: selection.label
            textFormat: Text.PlainText
            font: dialog.theme.titleMedium
            color: dialog.theme.dialogTitleColor
        }
        RowLayout {
            Layout.fillWidth: true
            ToolButton {
                objectName: "previousMonthButton"
                enabled: dialog.canGoBack
                contentItem: AppIcon {
                    name: dialog.layoutMirrored ? "chevron_right" : "chevron_left"
                    size: 20
                    color: dialog.theme.onSurface
                    opacity: parent.enabled ? 1 : 0.38
                }
                onClicked: dialog.shownIndex -= 1
            }
            Text {
                objectName: "monthLabel"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: grid.title
                textFormat: Text.PlainText
                font: dialog.theme.titleSmall
                color: dialog.theme.textColor
            }
            ToolButton {
                objectName: "nextMonthButton"
                enabled: dialog.canGoForward
                contentItem: AppIcon {
                    name: dialog.layoutMirrored ? "chevron_left" : "chevron_right"
                    size: 20
                    color: dialog.theme.onSurface
                    opacity: parent.enabled ? 1 : 0.38
                }
                onClicked: dialog.shownIndex += 1
            }
        }
        DayOfWeekRow {
            Layout.fillWidth: true
            // Set once rather than bound: Qt 6.4's type information gives `locale` no type.
            Component.onCompleted: locale = Qt.locale("en_US")
            delegate: Text {
                required property string shortName
                text: shortName
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                font: dialog.theme.labelSmall
                color: dialog.theme.onSurfaceVariant
            }
        }
        MonthGrid {
            id: grid
            objectName: "monthGrid"
            Layout.fillWidth: true
            implicitWidth: 300
            year: dialog.shownYear
            month: dialog.shownMonth
            Component.onCompleted: locale = Qt.locale("en_US")
            delegate: AbstractButton {
                id: dayCell
                required property int day
                required property int month
                required property int year
                readonly property bool inMonth: month === grid.month
                readonly property bool available: { selection.lastMonthIndex; return selection.selectable(year, month + 1, day) }
                // 0 outside the range, 1 inside, 2 its start or end.
                readonly property int mark: { selection.startDay; selection.endDay; selection.endMonth;
                                              return selection.stateOf(year, month + 1, day) }
                objectName: "day_" + year + "-" + (month + 1) + "-" + day
                enabled: inMonth && available
                opacity: inMonth ? 1 : 0
                implicitHeight: 36
                contentItem: Text {
                    text: dayCell.day
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font: dialog.theme.bodyMedium
                    color: dayCell.mark === 2 ? dialog.theme.onPrimary
                         : dayCell.enabled ? dialog.theme.textColor : dialog.theme.alpha(dialog.theme.textColor, 0.3)
                }
                background: Rectangle {
                    radius: dayCell.mark === 2 ? 18 : 4
                    color: dayCell.mark === 2 ? dialog.theme.primary
                         : dayCell.mark === 1 ? dialog.theme.alpha(dialog.theme.primary, 0.15) : "transparent"
                }
                onClicked: selection.click(year, month + 1, day)
            }
        }
    }

    footer: DialogButtonBox {
        background: null
        LayoutMirroring.enabled: dialog.layoutMirrored
        LayoutMirroring.childrenInherit: true
        Button {
            objectName: "rangeCancelButton"
            text: "Cancel"
            flat: true
            font.capitalization: Font.MixedCase
            onClicked: dialog.reject()
        }
        Button {
            objectName: "rangeOkButton"
            text: "OK"
            flat: true
            enabled: selection.complete
            font.capitalization: Font.MixedCase
            onClicked: dialog.accept()
        }
    }

    onAccepted: {
        if (selection.complete)
            rangePicked(selection.startYear, selection.startMonth, selection.startDay,
                        selection.endYear, selection.endMonth, selection.endDay)
    }
}
