import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// The title bar of the small settings pages: a back arrow, an icon and a bold title in the area
// that moves the window.
AppTitleBar {
    id: bar
    property string titleText
    property string iconName
    property Navigator navigator: AppServices.navigator
    property string backObjectName: "backButton"
    leading: Component {
        ToolButton {
            objectName: bar.backObjectName
            contentItem: AppIcon { name: "arrow_back"; color: Theme.current.textColor }
            Accessible.name: L10n.texts.backButtonLabel
            onClicked: if (bar.navigator) bar.navigator.pop()
        }
    }
    title: Component {
        RowLayout {
            spacing: 8
            AppIcon { visible: bar.iconName.length > 0; name: bar.iconName; size: 20; color: Theme.current.primary }
            Text {
                Layout.fillWidth: true
                text: bar.titleText
                textFormat: Text.PlainText
                font.weight: Font.Bold
                font.pixelSize: 16
                color: Theme.current.textColor
                elide: Text.ElideRight
            }
        }
    }
}
