import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo.DesignSystem
import Scrivo

// The sign-up screen: names, e-mail, password with its live requirements panel, confirmation, and
// social sign-up. Return does not submit. The rules live in SignUpController.
AuthPage {
    id: page
    objectName: "signUpPage"
    title: L10n.texts.authSignUpTitle
    backName: "signUpBackButton"
    readonly property real logoSize: height >= 860 ? 168 : height >= 720 ? 116 : 90
    cardMaxWidth: 400
    narrowBelow: 440
    margin: height >= 860 ? 32 : height >= 720 ? 20 : 16
    titleBarHeight: height < 720 ? 48 : 56
    onBack: controller.back()

    SignUpController {
        id: controller
        auth: page.auth
        navigator: page.navigator
        onResetRequested: (name) => { if (page.navigator) page.navigator.resetTo(name) }
    }

    ThemeLogo {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: page.logoSize
        Layout.preferredHeight: page.logoSize
        size: page.logoSize
    }
    Text {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: L10n.texts.authJoinScrivo
        textFormat: Text.PlainText
        font: page.height < 860 ? Theme.current.headlineSmall : Theme.current.headlineMedium
        color: Theme.current.textColor
    }
    Rectangle {
        objectName: "signUpErrorBox"
        Layout.fillWidth: true
        visible: controller.errorText !== ""
        radius: 12
        color: Theme.current.alpha(Theme.current.error, 0.10)
        border.width: 1
        border.color: Theme.current.alpha(Theme.current.error, 0.5)
        implicitHeight: errorRow.implicitHeight + 24
        RowLayout {
            id: errorRow
            anchors.fill: parent
            anchors.margins: 12
            spacing: 10
            AuthIcon { Layout.alignment: Qt.AlignTop; name: "error_outline"; color: Theme.current.error }
            Text {
                objectName: "signUpErrorBoxText"
                Layout.fillWidth: true
                text: controller.errorText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 4
                elide: Text.ElideRight
                color: Theme.current.error
                font: Theme.current.bodyMedium
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        AuthTextField {
            id: firstNameField
            name: "signUpFirstNameField"
            label: L10n.texts.userMgmtFirstName
            iconName: "person_outline"
            errorText: controller.firstNameError
            field.onTextChanged: controller.firstName = field.text
        }
        AuthTextField {
            name: "signUpLastNameField"
            label: L10n.texts.userMgmtLastName
            iconName: "person_outline"
            errorText: controller.lastNameError
            field.onTextChanged: controller.lastName = field.text
        }
    }
    AuthTextField {
        name: "signUpEmailField"
        label: L10n.texts.authEmailLabel
        iconName: "mail_outline"
        errorText: controller.emailError
        field.inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        field.onTextChanged: controller.email = field.text
    }
    AuthTextField {
        name: "signUpPasswordField"
        toggleName: "signUpPasswordToggle"
        label: L10n.texts.authPasswordLabel
        iconName: "lock_outline"
        secret: true
        errorText: controller.passwordError
        field.onTextChanged: controller.password = field.text
    }
    // The requirements panel follows every keystroke.
    Rectangle {
        objectName: "passwordRequirementsPanel"
        Layout.fillWidth: true
        radius: 12
        color: Theme.current.alpha(Theme.current.primary, 0.05)
        border.width: 1
        border.color: Theme.current.alpha(Theme.current.outline, 0.5)
        implicitHeight: panel.implicitHeight + 24
        id: strengthPanel
        readonly property color strengthColor: [Theme.current.error, "#B7791F", Theme.current.primary, Theme.current.secondary][controller.strengthLevel]
        // As text on the light panel the tones take a darker shade (4.6:1 or more), as the status boxes do.
        readonly property color strengthTextColor: Theme.current.dark ? strengthColor
            : [Qt.darker(Theme.current.error, 1.5), Qt.darker("#B7791F", 1.5), Theme.current.primary, Theme.current.secondaryText][controller.strengthLevel]
        ColumnLayout {
            id: panel
            anchors.fill: parent
            anchors.margins: 12
            spacing: 6
            Text {
                text: L10n.texts.authPasswordRequirementsTitle
                textFormat: Text.PlainText
                font: Theme.current.titleSmall
                color: Theme.current.textColor
            }
            PasswordRuleRow { objectName: "ruleMinLength"; text: L10n.texts.authPasswordRuleMinLength; met: controller.ruleMinLength }
            PasswordRuleRow { objectName: "ruleLetter"; text: L10n.texts.authPasswordRuleLetter; met: controller.ruleLetter }
            PasswordRuleRow { objectName: "ruleNumber"; text: L10n.texts.authPasswordRuleNumber; met: controller.ruleNumber }
            PasswordRuleRow { objectName: "ruleSpecial"; text: L10n.texts.authPasswordRuleSpecial; met: controller.ruleSpecial }
            Text {
                objectName: "passwordComplexityText"
                text: controller.complexityText
                textFormat: Text.PlainText
                font.weight: Font.DemiBold
                font.pixelSize: 13
                color: strengthPanel.strengthTextColor
            }
            Rectangle {
                objectName: "passwordStrengthBar"
                Layout.fillWidth: true
                implicitHeight: page.height >= 860 ? 6 : 5
                radius: height / 2
                color: Theme.current.alpha(Theme.current.outline, 0.35)
                Rectangle {
                    width: parent.width * controller.strengthFraction
                    height: parent.height
                    radius: parent.radius
                    color: strengthPanel.strengthColor
                }
            }
        }
    }
    AuthTextField {
        name: "signUpConfirmField"
        toggleName: "signUpConfirmToggle"
        label: L10n.texts.authConfirmPasswordLabel
        iconName: "lock_outline"
        secret: true
        errorText: controller.confirmPasswordError
        field.onTextChanged: controller.confirmPassword = field.text
    }
    PrimaryButton {
        objectName: "createAccountButton"
        implicitHeight: page.height < 720 ? 44 : 48
        busy: controller.busy
        label: L10n.texts.authCreateAccountButton
        busyLabel: L10n.texts.authCreatingAccount
        onClicked: controller.signUp()
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.current.divider }
        Text { text: L10n.texts.authOr; textFormat: Text.PlainText; font: Theme.current.bodySmall; color: Theme.current.onSurfaceVariant }
        Rectangle { Layout.fillWidth: true; height: 1; color: Theme.current.divider }
    }
    SocialLoginButtons {
        objectName: "signUpSocialButtons"
        Layout.fillWidth: true
        social: page.social
        mode: "signup"
        compact: page.height < 860
    }
    LinkButton {
        objectName: "signInLink"
        Layout.alignment: Qt.AlignHCenter
        label: L10n.texts.authAlreadyHaveAccount
        accentLabel: L10n.texts.authSignInLink
        tone: Theme.current.onSurfaceVariant
        onClicked: controller.openSignIn()
    }

    firstField: firstNameField.field
}
