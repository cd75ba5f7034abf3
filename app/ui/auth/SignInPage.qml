import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo.DesignSystem
import Scrivo

// The sign-in screen: e-mail and password, the two-factor dialog, social sign-in, and the links
// to sign-up and password recovery. The rules live in SignInController.
AuthPage {
    id: page
    objectName: "signInPage"
    title: L10n.texts.authSignInTitle
    backName: "signInBackButton"
    // Compact up to a little above the size the window opens at, where the card with its longer
    // translations (German) did not fit the window.
    readonly property bool compact: height < 760
    readonly property real logoSize: compact ? 72 : height < 820 ? 88 : 104
    margin: compact ? 18 : height < 820 ? 22 : 32
    titleBarHeight: compact ? 48 : 56
    onBack: controller.back()

    SignInController {
        id: controller
        auth: page.auth
        navigator: page.navigator
        onResetRequested: (name) => { if (page.navigator) page.navigator.resetTo(name) }
    }

    AuthHeader {
        logoSize: page.logoSize
        label: L10n.texts.authCompactAiWorkspace
        heading: L10n.texts.authWelcomeBack
        line: L10n.texts.authSignInSubtitle
        headingFont: page.height < 820 ? Theme.current.headlineSmall : Theme.current.headlineMedium
    }

    StatusBox {
        objectName: "signInErrorBox"
        visible: controller.errorText !== ""
        text: controller.errorText
        iconName: "error_outline"
        tone: Theme.current.error
    }

    AuthTextField {
        id: emailField
        name: "signInEmailField"
        label: L10n.texts.authEmailLabel
        iconName: "mail_outline"
        errorText: controller.emailError
        field.inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        field.onTextChanged: controller.email = field.text
        onAccepted: passwordField.field.forceActiveFocus()
    }

    AuthTextField {
        id: passwordField
        name: "signInPasswordField"
        toggleName: "signInPasswordToggle"
        label: L10n.texts.authPasswordLabel
        iconName: "lock_outline"
        secret: true
        errorText: controller.passwordError
        field.onTextChanged: controller.password = field.text
        onAccepted: if (!controller.busy) controller.signIn()
    }

    Connections {
        target: controller
        // The controller empties the password when it opens the verification page.
        function onFieldsChanged() {
            if (emailField.field.text !== controller.email) emailField.field.text = controller.email
            if (passwordField.field.text !== controller.password) passwordField.field.text = controller.password
        }
    }

    LinkButton {
        objectName: "forgotPasswordButton"
        Layout.alignment: Qt.AlignRight
        label: "Forgot password?"
        enabled: !controller.busy
        onClicked: controller.openForgotPassword()
    }

    PrimaryButton {
        objectName: "signInButton"
        implicitHeight: 46
        busy: controller.busy
        label: L10n.texts.authSignInButton
        busyLabel: L10n.texts.authSigningIn
        onClicked: controller.signIn()
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.current.divider }
        Text {
            text: L10n.texts.authOrContinueWith
            textFormat: Text.PlainText
            font: Theme.current.bodySmall
            color: Theme.current.onSurfaceVariant
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.current.divider }
    }

    SocialLoginButtons {
        objectName: "signInSocialButtons"
        Layout.fillWidth: true
        social: page.social
        mode: "signin"
        compact: true
    }

    StatusBox {
        objectName: "signInHintBox"
        text: L10n.texts.authSignInFeatureHint
        iconName: "bolt"
        tone: Theme.current.primary
        small: true
        radius: 12
        borderOpacity: 0.2
    }

    LinkButton {
        objectName: "signUpLink"
        Layout.alignment: Qt.AlignHCenter
        label: L10n.texts.authNoAccountPrompt
        accentLabel: L10n.texts.authSignUpForFree
        tone: Theme.current.onSurfaceVariant
        onClicked: controller.openSignUp()
    }

    TwoFactorDialog {
        id: twoFactor
        controller: controller
    }

    firstField: emailField.field
}
