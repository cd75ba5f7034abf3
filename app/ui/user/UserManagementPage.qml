import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// The signed-in user's account: profile and picture, account facts, password and two-factor
// settings, usage, and the account actions. The state lives in `controller`
// (UserManagementController); this view lays it out and opens the dialogs it asks for.
Page {
    id: root
    objectName: "userManagementPage"
    property string screenName
    property string routeName
    property var routeArgument
    readonly property alias controller: account

    readonly property AppTheme theme: Theme.current

    Material.theme: theme.dark ? Material.Dark : Material.Light
    Material.accent: theme.primary
    LayoutMirroring.enabled: L10n.layoutMirrored
    LayoutMirroring.childrenInherit: true

    background: AppSurfaceBackground {}

    // The screen's state goes with the screen: answers that arrive later change nothing.
    UserManagementController {
        id: account
        auth: AppServices.auth
        aiService: AppServices.aiService
        socialAuth: AppServices.socialAuth
        messageBars: AppServices.messageBars
        navigator: AppServices.navigator
        l10n: L10n
    }

    header: AppTitleBar {
        objectName: "userManagementTitleBar"
        height: 60
        leading: Component {
            ToolButton {
                objectName: "userManagementBackButton"
                implicitWidth: 44
                focusPolicy: Qt.NoFocus
                contentItem: AppIcon { name: "arrow_back"; color: root.theme.textColor }
                Accessible.name: L10n.texts.backButtonLabel
                onClicked: if (root.controller) root.controller.back()
            }
        }
        title: Component {
            RowLayout {
                spacing: 8
                AppIcon { name: "person"; size: 20; color: root.theme.primary }
                Text {
                    Layout.fillWidth: true
                    text: L10n.texts.tileUserManagement
                    textFormat: Text.PlainText
                    font.weight: Font.Bold
                    font.pixelSize: 16
                    color: root.theme.textColor
                    elide: Text.ElideRight
                }
            }
        }
    }

    BusyIndicator {
        objectName: "userManagementSpinner"
        anchors.centerIn: parent
        running: visible
        visible: !root.controller || root.controller.busy
    }

    Flickable {
        id: scroller
        objectName: "userManagementContent"
        anchors.fill: parent
        visible: root.controller && !root.controller.busy
        contentHeight: content.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content
            x: Math.max(16, (scroller.width - width) / 2)
            y: 24
            width: Math.min(760, scroller.width - 32)
            spacing: 24

            // Profile
            UserSectionCard {
                objectName: "profileSection"
                icon: "person"
                title: L10n.texts.userMgmtProfileInformation
                RowLayout {
                    spacing: 16
                    Rectangle {
                        objectName: "avatarDisc"
                        Layout.preferredWidth: 56
                        Layout.preferredHeight: 56
                        radius: 28
                        color: root.theme.alpha(root.theme.primary, 0.12)
                        clip: true
                        AppIcon {
                            objectName: "avatarIcon"
                            anchors.centerIn: parent
                            visible: root.controller && root.controller.avatarState === "icon"
                            name: "person"
                            size: 30
                            color: root.theme.primary
                        }
                        UserAvatarItem {
                            objectName: "avatarImage"
                            anchors.fill: parent
                            visible: root.controller && root.controller.avatarState === "image"
                            imageId: root.controller ? root.controller.avatarImage : ""
                        }
                    }
                    Text {
                        objectName: "profileDisplayName"
                        Layout.fillWidth: true
                        text: root.controller ? root.controller.displayName : ""
                        textFormat: Text.PlainText
                        font.pixelSize: 18
                        font.weight: Font.DemiBold
                        color: root.theme.textColor
                        elide: Text.ElideRight
                    }
                }
                RowLayout {
                    spacing: 12
                    LabelledField {
                        name: "firstNameField"
                        label: L10n.texts.userMgmtFirstName
                        iconName: "badge"
                        value: root.controller ? root.controller.firstName : ""
                        onEdited: (text) => root.controller.firstName = text
                    }
                    LabelledField {
                        name: "lastNameField"
                        label: L10n.texts.userMgmtLastName
                        iconName: "badge"
                        value: root.controller ? root.controller.lastName : ""
                        onEdited: (text) => root.controller.lastName = text
                    }
                }
                LabelledField {
                    name: "emailField"
                    label: L10n.texts.userMgmtEmailAddress
                    iconName: "email"
                    readOnly: true
                    value: root.controller ? root.controller.email : ""
                }
                RowLayout {
                    spacing: 12
                    IconTextButton {
                        objectName: "changePhotoButton"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: L10n.texts.userMgmtChangePhoto
                        iconName: "photo_camera"
                        onClicked: root.controller.changePhoto()
                    }
                    IconTextButton {
                        objectName: "updateProfileButton"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: L10n.texts.userMgmtUpdateProfile
                        iconName: "save"
                        // Filled like FilledToneButton; this one carries an icon.
                        Material.background: root.theme.primary
                        Material.foreground: root.theme.onPrimary
                        onClicked: root.controller.updateProfile()
                    }
                }
            }

            // Account information
            UserSectionCard {
                objectName: "accountSection"
                icon: "info"
                title: L10n.texts.userMgmtAccountInformation
                Rectangle {
                    objectName: "verificationReminder"
                    Layout.fillWidth: true
                    Layout.bottomMargin: 12
                    visible: root.controller && !root.controller.emailVerified
                    implicitHeight: reminder.implicitHeight + 24
                    radius: 10
                    color: root.theme.alpha("#F59E0B", 0.12)
                    border.color: root.theme.alpha("#F59E0B", 0.4)
                    ColumnLayout {
                        id: reminder
                        anchors.fill: parent
                        anchors.margins: 12
                        spacing: 8
                        RowLayout {
                            spacing: 8
                            AppIcon { name: "warning"; size: 20; color: "#F59E0B" }
                            Text {
                                Layout.fillWidth: true
                                text: L10n.texts.userMgmtEmailNotVerifiedMessage
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: 13
                                color: root.theme.textColor
                            }
                        }
                        RowLayout {
                            spacing: 8
                            FilledToneButton {
                                objectName: "verifyEmailButton"
                                text: L10n.texts.userMgmtVerify
                                onClicked: root.controller.verifyEmail()
                            }
                            Button {
                                objectName: "resendCodeButton"
                                text: L10n.texts.userMgmtResendCode
                                flat: true
                                enabled: root.controller && !root.controller.resending
                                font.capitalization: Font.MixedCase
                                onClicked: root.controller.resendCode()
                                BusyIndicator {
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 18
                                    height: 18
                                    visible: root.controller && root.controller.resending
                                    running: visible
                                }
                            }
                        }
                    }
                }
                InfoRow { label: L10n.texts.userMgmtUserId; value: root.controller ? root.controller.userIdText : ""; valueName: "userIdValue" }
                InfoRow { label: L10n.texts.userMgmtEmailVerified; value: root.controller ? root.controller.emailVerifiedText : ""; valueName: "emailVerifiedValue" }
                InfoRow { label: L10n.texts.userMgmtAccountCreated; value: root.controller ? root.controller.accountCreatedText : ""; valueName: "accountCreatedValue" }
                InfoRow { label: L10n.texts.userMgmtLastLogin; value: root.controller ? root.controller.lastLoginText : ""; valueName: "lastLoginValue" }
            }

            // Security, for e-mail and password accounts only
            UserSectionCard {
                objectName: "securitySection"
                visible: root.controller && root.controller.showsSecurity
                icon: "security"
                title: L10n.texts.userMgmtSecuritySettings
                LabelledField {
                    name: "currentPasswordField"
                    label: L10n.texts.userMgmtCurrentPassword
                    iconName: "lock"
                    secret: true
                    value: root.controller ? root.controller.currentPassword : ""
                    onEdited: (text) => root.controller.currentPassword = text
                }
                LabelledField {
                    name: "newPasswordField"
                    label: L10n.texts.userMgmtNewPassword
                    iconName: "lock"
                    secret: true
                    value: root.controller ? root.controller.newPassword : ""
                    onEdited: (text) => root.controller.newPassword = text
                }
                LabelledField {
                    name: "confirmPasswordField"
                    label: L10n.texts.userMgmtConfirmNewPassword
                    iconName: "lock"
                    secret: true
                    value: root.controller ? root.controller.confirmPassword : ""
                    onEdited: (text) => root.controller.confirmPassword = text
                }
                RowLayout {
                    spacing: 12
                    FilledToneButton {
                        objectName: "changePasswordButton"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: L10n.texts.userMgmtChangePassword
                        onClicked: root.controller.changePassword()
                    }
                    Button {
                        id: twoFactorButton
                        objectName: "twoFactorButton"
                        readonly property bool on: root.controller && root.controller.twoFactorEnabled
                        readonly property color tone: on ? root.theme.error : root.theme.primary
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        flat: true
                        text: on ? L10n.texts.userMgmtDisable2fa : L10n.texts.userMgmtEnable2fa
                        font.capitalization: Font.MixedCase
                        Material.foreground: tone
                        background: Rectangle {
                            implicitHeight: 40
                            radius: 4
                            color: "transparent"
                            border.color: twoFactorButton.on ? root.theme.error : root.theme.outline
                        }
                        onClicked: root.controller.toggleTwoFactor()
                    }
                }
            }

            // Usage
            UserSectionCard {
                objectName: "usageSection"
                icon: "bar_chart"
                title: L10n.texts.userMgmtUsageStatistics
                RowLayout {
                    spacing: 12
                    StatCard {
                        icon: "keyboard"
                        value: root.controller ? String(root.controller.customHotkeyCount) : ""
                        label: L10n.texts.userMgmtCustomHotkeys
                        valueName: "customHotkeyCountValue"
                    }
                    StatCard {
                        icon: "calendar_today"
                        value: root.controller ? root.controller.accountAge : ""
                        label: L10n.texts.userMgmtAccountAge
                        valueName: "accountAgeValue"
                    }
                }
                IconTextButton {
                    objectName: "viewAnalyticsButton"
                    Layout.fillWidth: true
                    text: L10n.texts.userMgmtViewDetailedAnalytics
                    iconName: "analytics"
                    onClicked: root.controller.openAnalytics()
                }
            }

            // Account actions
            UserSectionCard {
                objectName: "actionsSection"
                icon: "manage_accounts"
                title: L10n.texts.userMgmtAccountActions
                ActionTile {
                    objectName: "exportTile"
                    iconName: "download"
                    title: L10n.texts.userMgmtExportAccountData
                    subtitle: L10n.texts.userMgmtExportAccountDataSubtitle
                    onClicked: root.controller.exportAccountData()
                }
                ActionTile {
                    objectName: "contactTile"
                    iconName: "support_agent"
                    tint: root.theme.secondaryText
                    title: L10n.texts.userMgmtContactSupport
                    subtitle: L10n.texts.userMgmtContactSupportSubtitle
                    onClicked: root.controller.contactSupport()
                }
                ActionTile {
                    objectName: "deleteTile"
                    iconName: "delete_forever"
                    tint: root.theme.error
                    title: L10n.texts.userMgmtDeleteAccount
                    subtitle: L10n.texts.userMgmtDeleteAccountSubtitle
                    onClicked: root.controller.deleteAccount()
                }
            }
        }
    }

    TwoFactorSetupDialog {
        id: setupDialog
        controller: root.controller
    }

    component ConfirmDialog: Dialog {
        id: confirm
        property string name
        // The first field takes the keys from the moment the dialog shows, not after its opening transition.
        focus: true
        anchors.centerIn: Overlay.overlay
        width: Math.min(440, root.width - 32)
        modal: true
        Overlay.modal: ModalDim {}
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        padding: 20
        Material.theme: root.theme.dark ? Material.Dark : Material.Light
        Material.accent: root.theme.primary
        background: Rectangle { color: root.theme.surface; radius: 12; border.color: root.theme.alpha(root.theme.outline, 0.5) }
        // Closed from outside (a click beside it, Escape): no answer.
        onClosed: if (root.controller && root.controller.dialog === name) root.controller.dismissDialog()
    }

    ConfirmDialog {
        id: disableDialog
        objectName: "disableTwoFactorDialog"
        name: "disable"
        onAboutToShow: { disableCode.text = ""; disableCode.focus = true }
        header: Text {
            padding: 20
            bottomPadding: 0
            text: L10n.texts.userMgmtDisable2fa
            textFormat: Text.PlainText
            font.pixelSize: 18
            font.weight: Font.DemiBold
            color: root.theme.textColor
        }
        TextField {
            id: disableCode
            width: parent.width
            objectName: "disableCodeField"
            Accessible.name: placeholderText
            placeholderText: L10n.texts.userMgmtCode6Digit
            placeholderTextColor: Theme.current.textFieldMuted
            inputMethodHints: Qt.ImhDigitsOnly
            color: root.theme.textColor
            onAccepted: disableButton.clicked()
        }
        footer: DialogButtonBox {
            background: null
            Button {
                objectName: "disableCancelButton"
                text: L10n.texts.cancel
                flat: true
                font.capitalization: Font.MixedCase
                onClicked: root.controller.cancelDialog()
            }
            FilledToneButton {
                id: disableButton
                objectName: "disableConfirmButton"
                text: L10n.texts.userMgmtDisable
                enabled: root.controller && !root.controller.dialogPending
                font.capitalization: Font.MixedCase
                destructive: true
                onClicked: root.controller.submitDialogCode(disableCode.text)
            }
        }
    }

    ConfirmDialog {
        id: deleteDialog
        objectName: "deleteAccountDialog"
        name: "delete"
        onAboutToShow: { deletePassword.text = ""; deleteCode.text = ""; deletePassword.focus = true }
        onAboutToHide: { deletePassword.text = ""; deleteCode.text = "" }
        header: Text {
            padding: 20
            bottomPadding: 0
            text: L10n.texts.userMgmtDeleteAccount
            textFormat: Text.PlainText
            font.pixelSize: 18
            font.weight: Font.DemiBold
            color: root.theme.error
        }
        ColumnLayout {
            width: parent.width
            spacing: 12
            Text {
                Layout.fillWidth: true
                text: L10n.texts.userMgmtDeleteAccountConfirmMessage
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: root.theme.textColor
            }
            TextField {
                id: deletePassword
                objectName: "deletePasswordField"
                Accessible.name: placeholderText
                Layout.fillWidth: true
                placeholderText: L10n.texts.userMgmtConfirmPassword
                placeholderTextColor: Theme.current.textFieldMuted
                echoMode: TextInput.Password
                passwordCharacter: "\u2022"
                color: root.theme.textColor
            }
            TextField {
                id: deleteCode
                objectName: "deleteCodeField"
                Accessible.name: placeholderText
                Layout.fillWidth: true
                visible: root.controller && root.controller.twoFactorEnabled
                placeholderText: L10n.texts.userMgmtDeleteAccount2faCode
                placeholderTextColor: Theme.current.textFieldMuted
                inputMethodHints: Qt.ImhDigitsOnly
                color: root.theme.textColor
            }
        }
        footer: DialogButtonBox {
            background: null
            Button {
                objectName: "deleteCancelButton"
                text: L10n.texts.cancel
                flat: true
                font.capitalization: Font.MixedCase
                onClicked: root.controller.cancelDialog()
            }
            FilledToneButton {
                objectName: "deleteConfirmButton"
                text: L10n.texts.userMgmtDelete
                font.capitalization: Font.MixedCase
                destructive: true
                onClicked: root.controller.confirmDeletion(deletePassword.text, deleteCode.text)
            }
        }
    }

    ConfirmDialog {
        id: ssoDialog
        objectName: "deleteSsoDialog"
        name: "deleteSso"
        header: Text {
            padding: 20
            bottomPadding: 0
            text: L10n.texts.userMgmtDeleteAccount
            textFormat: Text.PlainText
            font.pixelSize: 18
            font.weight: Font.DemiBold
            color: root.theme.error
        }
        contentItem: Text {
            objectName: "deleteSsoMessage"
            text: root.controller ? L10n.texts.userMgmtDeleteAccountSsoConfirmMessage(root.controller.providerDisplayName) : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: root.theme.textColor
        }
        footer: DialogButtonBox {
            background: null
            Button {
                objectName: "ssoCancelButton"
                text: L10n.texts.cancel
                flat: true
                font.capitalization: Font.MixedCase
                onClicked: root.controller.cancelDialog()
            }
            FilledToneButton {
                objectName: "ssoContinueButton"
                text: root.controller ? L10n.texts.userMgmtDeleteAccountSsoContinue(root.controller.providerDisplayName) : ""
                font.capitalization: Font.MixedCase
                destructive: true
                onClicked: root.controller.confirmProviderDeletion()
            }
        }
    }

    // The controller says which dialog is open.
    function syncDialogs() {
        const open = root.controller ? root.controller.dialog : ""
        const dialogs = { "setup": setupDialog, "disable": disableDialog, "delete": deleteDialog, "deleteSso": ssoDialog }
        for (const name in dialogs) {
            const d = dialogs[name]
            if (name === open && !d.opened) d.open()
            else if (name !== open && d.visible) d.close()
        }
    }
    Connections {
        target: root.controller
        function onDialogChanged() { root.syncDialogs() }
    }
}
