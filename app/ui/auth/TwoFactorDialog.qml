import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo.DesignSystem
import Scrivo

// The two-factor code dialog of the sign-in screen: modal, not closed by a click outside; open
// while the controller says so.
Dialog {
    id: dialog
    objectName: "twoFactorDialog"
    property SignInController controller
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(380, (parent ? parent.width : 400) - 32)
    modal: true
    Overlay.modal: ModalDim {}
    // Escape cancels, except while a code is being checked; a click outside does nothing.
    closePolicy: controller && controller.twoFactorSubmitting ? Popup.NoAutoClose : Popup.CloseOnEscape
    onClosed: if (controller && controller.twoFactorOpen) controller.cancelTwoFactor()
    Connections {
        target: dialog.controller
        function onTwoFactorChanged() {
            if (dialog.controller.twoFactorOpen && !dialog.visible) dialog.open()
            else if (!dialog.controller.twoFactorOpen && dialog.visible) dialog.close()
        }
    }
    // The field takes the keys from the moment the dialog shows, not after its opening transition:
    // a code typed at once keeps its first digit.
    focus: true
    onAboutToShow: codeField.focus = true
    title: L10n.texts.authTwoFactorTitle
    Material.background: Theme.current.dialogBackground
    Material.theme: Theme.current.dark ? Material.Dark : Material.Light
    Material.accent: Theme.current.primary

    // The dialog's only child: it sizes the content from it.
    ColumnLayout {
        anchors.fill: parent
        spacing: 12
        TextField {
            id: codeField
            objectName: "twoFactorCodeField"
            Accessible.name: placeholderText
            Layout.fillWidth: true
            placeholderText: L10n.texts.userMgmtEnter6DigitCode
            inputMethodHints: Qt.ImhDigitsOnly
            text: dialog.controller ? dialog.controller.twoFactorCode : ""
            onTextChanged: if (dialog.controller) dialog.controller.twoFactorCode = text
            onAccepted: {
                focus = false
                if (dialog.controller) dialog.controller.submitTwoFactor()
            }
            color: Theme.current.textColor
            placeholderTextColor: Theme.current.onSurfaceVariant
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "twoFactorCancelButton"
            flat: true
            text: L10n.texts.cancel
            font.capitalization: Font.MixedCase
            enabled: dialog.controller && !dialog.controller.twoFactorSubmitting
            onClicked: dialog.controller.cancelTwoFactor()
        }
        Button {
            objectName: "twoFactorVerifyButton"
            flat: true
            text: dialog.controller && dialog.controller.twoFactorSubmitting ? "" : L10n.texts.userMgmtVerify
            font.capitalization: Font.MixedCase
            enabled: dialog.controller && !dialog.controller.twoFactorSubmitting
            onClicked: dialog.controller.submitTwoFactor()
            BusyIndicator {
                anchors.centerIn: parent
                visible: dialog.controller && dialog.controller.twoFactorSubmitting
                running: visible
                implicitWidth: 18
                implicitHeight: 18
                padding: 0
            }
        }
    }
}
