import QtQuick
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// One section of the account screen: an icon and its title above the content.
Rectangle {
    id: root
    property string icon
    property string title
    property color iconColor: Theme.current.primary
    default property alias content: body.data
    readonly property AppTheme theme: Theme.current

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 40
    radius: 12
    color: theme.cardColor
    border.color: theme.cardBorder

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 20
        spacing: 16
        RowLayout {
            spacing: 10
            Rectangle {
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                radius: 8
                color: root.theme.alpha(root.iconColor, 0.12)
                AppIcon { anchors.centerIn: parent; name: root.icon; size: 18; color: root.iconColor }
            }
            Text {
                Layout.fillWidth: true
                text: root.title
                textFormat: Text.PlainText
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: root.theme.textColor
                elide: Text.ElideRight
            }
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: 12
        }
    }
}
