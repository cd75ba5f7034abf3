import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo.DesignSystem
import Scrivo.Auth

// The social sign-in buttons of the offered providers, and the bars of a failed start.
ColumnLayout {
    id: root
    property SocialLogin social
    property string mode: "signin"
    property bool compact: false
    readonly property alias controller: controller
    spacing: 12

    SocialLoginButtonsController {
        id: controller
        social: root.social
        mode: root.mode
        compact: root.compact
        // The content of a button is its width less its paddings.
        narrow: root.width - 32 < SocialLoginButtonsController.kNarrowBelow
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

    MessageBar {
        objectName: "socialButtonsBar"
        queue: controller.bars
        floating: true
    }
}
