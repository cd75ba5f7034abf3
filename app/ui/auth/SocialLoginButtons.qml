import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// The social sign-in buttons of the offered providers; a failed start shows on the window's bars.
ColumnLayout {
    id: root
    property SocialLogin social
    property MessageBars messageBars: AppServices.messageBars
    property string mode: "signin"
    property bool compact: false
    readonly property alias controller: controller
    spacing: 12

    SocialLoginButtonsController {
        id: controller
        social: root.social
        messageBars: root.messageBars
        mode: root.mode
        compact: root.compact
        // The content of a button is its width less its paddings.
        narrow: root.width - 32 < controller.narrowBelow
    }

    BusyIndicator {
        Layout.alignment: Qt.AlignHCenter
        visible: controller.loadingProviders
        running: visible
    }

    Repeater {
        model: controller.buttons
        delegate: SocialLoginButton {
            entry: modelData
            compact: root.compact
            narrowGap: controller.narrow
            onClicked: controller.start(modelData.name)
        }
    }
}
