import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Scrivo.DesignSystem
import Scrivo

// The forgot-password screen: the e-mail and the reset-link request.
AuthPage {
    id: page
    objectName: "forgotPasswordPage"
    property string initialEmail
    title: "Forgot password"
    backName: "forgotBackButton"
    margin: height < 740 ? 22 : 32
    onBack: controller.back()

    ForgotPasswordController {
        id: controller
        auth: page.auth
        navigator: page.navigator
        onResetRequested: (name) => { if (page.navigator) page.navigator.resetTo(name) }
    }

    AuthHeader {
        logoSize: page.height < 740 ? 70 : 84
        heading: "Reset your password"
        line: "Enter your email and we will send a secure reset link."
    }
    StatusBox {
        objectName: "forgotErrorBox"
        visible: controller.errorText !== ""
        text: controller.errorText
        iconName: "error_outline"
        tone: Theme.current.error
    }
    StatusBox {
        objectName: "forgotSuccessBox"
        visible: controller.successText !== ""
        text: controller.successText
        iconName: "mark_email_read"
        tone: "#4CAF50"
    }
    AuthTextField {
        id: emailField
        name: "forgotEmailField"
        label: "Email address"
        iconName: "alternate_email"
        errorText: controller.emailError
        field.inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        field.onTextChanged: controller.email = field.text
        onAccepted: if (!controller.busy) { field.focus = false; controller.requestReset() }
    }
    PrimaryButton {
        objectName: "sendResetEmailButton"
        busy: controller.busy
        label: "Send reset email"
        onClicked: { page.forceActiveFocus(); controller.requestReset() }
    }
    LinkButton {
        objectName: "haveResetLinkButton"
        Layout.alignment: Qt.AlignHCenter
        label: "I already have a reset link"
        onClicked: controller.openResetPassword()
    }
    LinkButton {
        objectName: "forgotBackToSignInButton"
        Layout.alignment: Qt.AlignHCenter
        label: "Back to sign in"
        tone: Theme.current.onSurfaceVariant
        onClicked: controller.backToSignIn()
    }

    firstField: emailField.field
    Component.onCompleted: emailField.field.text = initialEmail
}
