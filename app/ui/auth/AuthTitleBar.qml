import QtQuick
import QtQuick.Controls
import Scrivo
import Scrivo.DesignSystem

// The screens' title bar: a back arrow and the bold title.
AppTitleBar {
    id: root
    property string text
    property string backName
    signal back()
    leading: Component {
        ToolButton {
            objectName: root.backName
            implicitWidth: 44
            implicitHeight: root.height
            focusPolicy: Qt.NoFocus
            onClicked: root.back()
            contentItem: AuthIcon { name: "arrow_back"; color: Theme.current.textColor; size: 22 }
            Accessible.name: L10n.texts.backButtonLabel
        }
    }
    title: Component {
        Text {
            text: root.text
            textFormat: Text.PlainText
            font.pixelSize: 17
            font.bold: true
            color: Theme.current.textColor
        }
    }
}
