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

    // Counted, not the list itself: a new list on every change (a width crossing the narrow limit, a
    // provider starting) would rebuild the buttons while the layout places them, leaving them unplaced.
    Repeater {
        model: controller.buttons.length
        delegate: SocialLoginButton {
            required property int index
            entry: controller.buttons[index] || ({})
            compact: root.compact
            narrowGap: controller.narrow
            onClicked: controller.start(entry.name)
        }
    }
}
