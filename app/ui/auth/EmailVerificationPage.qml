import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo.DesignSystem
import Scrivo

// The e-mail verification screen: the six-digit code, verify, resend, and the way back to sign-in.
// Opened by the account screen (`returnsToCaller`), its back arrow only closes it.
AuthPage {
    id: page
    objectName: "emailVerificationPage"
    property string email
    property bool returnsToCaller: false
    title: "Email Verification"
    backName: "verificationBackButton"
    cardMaxWidth: 420
    narrowBelow: 468
    margin: 24
    onBack: controller.back()

    EmailVerificationController {
        id: controller
        auth: page.auth
        navigator: page.navigator
        email: page.email
        returnsToCaller: page.returnsToCaller
    }
    readonly property color green: Theme.current.dark ? "#4ADE80" : "#16A34A"

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 80
        Layout.preferredHeight: 80
        radius: 22
        color: Theme.current.alpha(Theme.current.primary, 0.10)
        ThemeLogo {
            anchors.centerIn: parent
            size: 80 - 2 * 12
        }
    }
    Text {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: "Verify your email"
        font: Theme.current.headlineSmall
        color: Theme.current.textColor
    }
    Text {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: "Enter the 6-digit code sent to"
        font: Theme.current.bodyMedium
        color: Theme.current.onSurfaceVariant
    }
    Text {
        objectName: "verificationEmailText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: controller.email
        textFormat: Text.PlainText
        wrapMode: Text.WrapAnywhere
        maximumLineCount: 2
        elide: Text.ElideRight
        font.bold: true
        font.pixelSize: 15
        color: Theme.current.primary
    }
    StatusBox {
        objectName: "verificationErrorBanner"
        visible: controller.errorText !== ""
        text: controller.errorText
        iconName: "error_outline"
        tone: Theme.current.error
        iconSize: 18
        radius: 14
        borderOpacity: 0.35
        small: true
    }
    StatusBox {
        objectName: "verificationSuccessBanner"
        visible: controller.successText !== ""
        text: controller.successText
        iconName: "check_circle"
        tone: page.green
        iconSize: 18
        radius: 14
        borderOpacity: 0.35
        small: true
    }
    AuthTextField {
        id: codeField
        name: "verificationCodeField"
        label: "Verification Code"
        iconName: "lock_outline"
        iconColor: Theme.current.primary
        errorText: controller.codeError
        field.inputMethodHints: Qt.ImhDigitsOnly
        // Only ASCII digits stay, also when pasted.
        field.onTextChanged: {
            controller.code = field.text
            if (field.text !== controller.code) field.text = controller.code
        }
        onAccepted: if (!controller.busy) controller.verify()
    }
    PrimaryButton {
        objectName: "verifyEmailButton"
        busy: controller.busy
        label: "Verify Email"
        busyLabel: "Verifying..."
        onClicked: controller.verify()
    }
    LinkButton {
        objectName: "resendCodeButton"
        Layout.alignment: Qt.AlignHCenter
        label: "Resend verification code"
        enabled: !controller.busy
        onClicked: controller.resend()
    }
    LinkButton {
        objectName: "verificationBackToSignInButton"
        Layout.alignment: Qt.AlignHCenter
        label: "Back to sign in"
        tone: Theme.current.onSurfaceVariant
        enabled: !controller.busy
        onClicked: controller.backToSignIn()
    }

    firstField: codeField.field
}
