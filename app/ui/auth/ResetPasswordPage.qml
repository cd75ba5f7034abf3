import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Scrivo.DesignSystem
import Scrivo

// The reset-password screen: the token (typed only when no link brought one), the new password
// with its checklist, and the confirmation.
AuthPage {
    id: page
    objectName: "resetPasswordPage"
    // The route's argument: the link's token when it is a text.
    readonly property string linkToken: typeof routeArgument === "string" ? routeArgument : ""
    title: "Set new password"
    backName: "resetBackButton"
    cardMaxWidth: 460
    narrowBelow: 560
    margin: height < 780 ? 22 : 32
    onBack: controller.back()

    ResetPasswordController {
        id: controller
        auth: page.auth
        navigator: page.navigator
        linkToken: page.linkToken
        onResetRequested: (name) => { if (page.navigator) page.navigator.resetTo(name) }
    }

    AuthHeader {
        logoSize: page.height < 780 ? 70 : 84
        heading: "Choose a strong password"
        line: "Use the link from your email. The token expires after 1 hour."
    }
    StatusBox {
        objectName: "resetErrorBox"
        visible: controller.errorText !== ""
        text: controller.errorText
        iconName: "error_outline"
        tone: Theme.current.error
    }
    StatusBox {
        objectName: "resetSuccessBox"
        visible: controller.successText !== ""
        text: controller.successText
        iconName: "check_circle"
        tone: "#4CAF50"
    }
    AuthTextField {
        id: tokenField
        name: "resetTokenField"
        visible: !controller.hasTokenFromLink
        label: "Reset token"
        iconName: "vpn_key"
        errorText: controller.tokenError
        field.onTextChanged: controller.token = field.text
        onAccepted: newPasswordField.field.forceActiveFocus()
    }
    AuthTextField {
        id: newPasswordField
        name: "resetNewPasswordField"
        toggleName: "resetNewPasswordToggle"
        label: "New password"
        iconName: "lock_outline"
        secret: true
        errorText: controller.newPasswordError
        field.onTextChanged: controller.newPassword = field.text
        onAccepted: confirmField.field.forceActiveFocus()
    }
    AuthTextField {
        id: confirmField
        name: "resetConfirmField"
        toggleName: "resetConfirmToggle"
        label: "Confirm password"
        iconName: "lock_reset"
        secret: true
        errorText: controller.confirmPasswordError
        field.onTextChanged: controller.confirmPassword = field.text
        onAccepted: if (!controller.busy) { page.forceActiveFocus(); controller.resetPassword() }
    }
    Flow {
        objectName: "passwordChecklist"
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: [
                { label: "8+ chars", met: controller.ruleMinLength },
                { label: "Letter", met: controller.ruleLetter },
                { label: "Number", met: controller.ruleNumber },
                { label: "Special", met: controller.ruleSpecial }
            ]
            delegate: Rectangle {
                id: chip
                required property var modelData
                readonly property color tone: chip.modelData.met ? "#4CAF50" : Theme.current.onSurfaceVariant
                objectName: "ruleChip_" + chip.modelData.label
                height: 28
                width: chipRow.implicitWidth + 20
                radius: height / 2
                color: Theme.current.alpha(chip.tone, chip.modelData.met ? 0.12 : 0.08)
                border.width: 1
                border.color: Theme.current.alpha(chip.tone, 0.28)
                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: 6
                    AuthIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: chip.modelData.met ? "check_circle" : "radio_button_unchecked"
                        size: 14
                        color: chip.tone
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: chip.modelData.label
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: chip.tone
                    }
                }
            }
        }
    }
    PrimaryButton {
        objectName: "updatePasswordButton"
        busy: controller.busy
        label: "Update password"
        onClicked: { page.forceActiveFocus(); controller.resetPassword() }
    }
    LinkButton {
        objectName: "resetBackToSignInButton"
        Layout.alignment: Qt.AlignHCenter
        label: "Back to sign in"
        tone: Theme.current.onSurfaceVariant
        onClicked: controller.backToSignIn()
    }

    // The controller empties the three fields after a success.
    Connections {
        target: controller
        function onFieldsChanged() {
            if (tokenField.field.text !== controller.token) tokenField.field.text = controller.token
            if (newPasswordField.field.text !== controller.newPassword) newPasswordField.field.text = controller.newPassword
            if (confirmField.field.text !== controller.confirmPassword) confirmField.field.text = controller.confirmPassword
        }
    }

    firstField: (controller.hasTokenFromLink ? newPasswordField : tokenField).field
}
