import QtQuick
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// The logo of the theme in a tinted tile beside a small label, a heading and a line.
RowLayout {
    id: root
    property real logoSize: 84
    property string label
    property string heading
    property string line
    property font headingFont: Theme.current.headlineSmall
    Layout.fillWidth: true
    spacing: 16

    Rectangle {
        Layout.preferredWidth: root.logoSize
        Layout.preferredHeight: root.logoSize
        Layout.alignment: Qt.AlignTop
        radius: root.logoSize * 0.28
        color: Theme.current.alpha(Theme.current.primary, 0.10)
        border.width: 1
        border.color: Theme.current.alpha(Theme.current.primary, 0.18)
        ThemeLogo {
            anchors.centerIn: parent
            size: root.logoSize * (1 - 2 * 0.14)
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4
        Text {
            Layout.fillWidth: true
            visible: root.label !== ""
            text: root.label
            textFormat: Text.PlainText
            font: Theme.current.labelSmall
            color: Theme.current.primary
        }
        Text {
            Layout.fillWidth: true
            text: root.heading
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: root.headingFont
            color: Theme.current.textColor
        }
        Text {
            Layout.fillWidth: true
            text: root.line
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.current.bodyMedium
            color: Theme.current.onSurfaceVariant
        }
    }
}
