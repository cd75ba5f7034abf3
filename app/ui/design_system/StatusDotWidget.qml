import QtQuick
import QtQuick.Controls
import Scrivo.DesignSystem

// The title bar's status pill: a pulsing dot in the colour of the status, with a tooltip.
Rectangle {
    id: root
    property int dot: TitleBarStatusDot.Idle
    property string tooltip
    readonly property AppTheme theme: Theme.current
    readonly property color dotColor: dot === TitleBarStatusDot.Active ? "#22C55E"
                                    : dot === TitleBarStatusDot.Warning ? "#F59E0B"
                                    : dot === TitleBarStatusDot.Error ? theme.error
                                    : theme.alpha(theme.onSurfaceVariant, 0.4)
    Accessible.role: Accessible.Indicator
    Accessible.name: tooltip
    implicitWidth: 6 + 14
    implicitHeight: 6 + 8
    radius: 999
    color: theme.alpha(dotColor, 0.12)
    border.width: 1
    border.color: theme.alpha(dotColor, 0.25)

    PulseDot {
        anchors.centerIn: parent
        color: root.dotColor
    }
    HoverHandler { id: hover }
    // Its own tooltip rather than the shared one: the status text comes from the backend and is
    // shown as plain text.
    ToolTip {
        id: tip
        objectName: "statusTooltip"
        visible: hover.hovered
        delay: 400
        text: root.tooltip
        Component.onCompleted: contentItem.textFormat = Text.PlainText
    }
}
