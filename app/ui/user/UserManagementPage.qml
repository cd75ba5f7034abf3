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
    // A UserManagementController made for this page; held here, so the page keeps it alive.
    property var controller: null
    property var navigator: null

    readonly property AppTheme theme: Theme.current
    readonly property var t: L10n.texts
    function tx(name) { return root.t ? root.t[name] : "" }

    Material.theme: theme.dark ? Material.Dark : Material.Light
    Material.accent: theme.primary
    LayoutMirroring.enabled: L10n.layoutMirrored
    LayoutMirroring.childrenInherit: true

    background: AppSurfaceBackground {}

    // The screen's state goes with the screen: answers that arrive later change nothing.
    Component.onDestruction: if (controller) controller.release()

    header: AppTitleBar {
        objectName: "userManagementTitleBar"
        height: 60
        leading: Component {
            ToolButton {
                objectName: "userManagementBackButton"
                implicitWidth: 44
                focusPolicy: Qt.NoFocus
                contentItem: AppIcon { name: "arrow_back"; color: root.theme.textColor }
                onClicked: if (root.controller) root.controller.back()
            }
        }
        title: Component {
            RowLayout {
                spacing: 8
                AppIcon { name: "person"; size: 20; color: root.theme.primary }
                Text {
                    Layout.fillWidth: true
                    text: root.tx("tileUserManagement")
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

    component FieldLabel: Text {
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: root.theme.onSurfaceVariant
    }

    component LabelledField: ColumnLayout {
        id: labelled
        property alias label: fieldLabel.text
        property alias field: input
        property alias name: input.objectName
        property string iconName
        property bool secret: false
        property bool readOnly: false
        property string value
        signal edited(string text)
        Layout.fillWidth: true
        spacing: 4
        FieldLabel { id: fieldLabel }
        TextField {
            id: input
            Layout.fillWidth: true
            text: labelled.value
            readOnly: labelled.readOnly
            echoMode: labelled.secret ? TextInput.Password : TextInput.Normal
            passwordCharacter: "\u2022"
            selectByMouse: true
            color: labelled.readOnly ? root.theme.onSurfaceVariant : root.theme.textColor
            leftPadding: labelled.iconName !== "" && !root.LayoutMirroring.enabled ? 36 : 8
            rightPadding: labelled.iconName !== "" && root.LayoutMirroring.enabled ? 36 : 8
            onTextEdited: labelled.edited(text)
            AppIcon {
                anchors.left: parent.left
                anchors.leftMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                visible: labelled.iconName !== ""
                name: labelled.iconName
                size: 18
                color: root.theme.onSurfaceVariant
            }
        }
    }

    component InfoRow: RowLayout {
        property string label
        property string value
        property string valueName
        Layout.fillWidth: true
        spacing: 8
        Text {
            Layout.preferredWidth: 140
            text: parent.label + ":"
            textFormat: Text.PlainText
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: root.theme.onSurfaceVariant
            elide: Text.ElideRight
        }
        Text {
            objectName: parent.valueName
            Layout.fillWidth: true
            text: parent.value
            textFormat: Text.PlainText
            // At the start of the line in both directions (a number alone would keep to the left).
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: 13
            color: root.theme.textColor
            wrapMode: Text.WrapAnywhere
        }
    }

    // A button with an icon before its text.
    component IconTextButton: Button {
        id: iconButton
        property string iconName
        readonly property color ink: !enabled ? Material.hintTextColor
                                   : highlighted ? Material.primaryHighlightedTextColor : Material.foreground
        font.capitalization: Font.MixedCase
        contentItem: RowLayout {
            spacing: 8
            Item { Layout.fillWidth: true }
            AppIcon { name: iconButton.iconName; size: 18; color: iconButton.ink }
            Text {
                text: iconButton.text
                textFormat: Text.PlainText
                font: iconButton.font
                color: iconButton.ink
                elide: Text.ElideRight
                Layout.maximumWidth: iconButton.availableWidth - 26
            }
            Item { Layout.fillWidth: true }
        }
    }

    component StatCard: Rectangle {
        id: card
        property string icon
        property string value
        property string label
        property string valueName
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 96
        radius: 10
        color: root.theme.alpha(root.theme.primary, 0.06)
        border.color: root.theme.alpha(root.theme.primary, 0.15)
        ColumnLayout {
            anchors.centerIn: parent
            spacing: 4
            AppIcon { Layout.alignment: Qt.AlignHCenter; name: card.icon; size: 22; color: root.theme.primary }
            Text {
                objectName: card.valueName
                Layout.alignment: Qt.AlignHCenter
                text: card.value
                textFormat: Text.PlainText
                font.pixelSize: 20
                font.weight: Font.Bold
                color: root.theme.textColor
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: card.label
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: root.theme.onSurfaceVariant
            }
        }
    }

    component ActionTile: ItemDelegate {
        id: tile
        property string iconName
        property string title
        property string subtitle
        property color tint: root.theme.primary
        Layout.fillWidth: true
        implicitHeight: 64
        contentItem: RowLayout {
            spacing: 12
            Rectangle {
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
                radius: 8
                color: root.theme.alpha(tile.tint, 0.12)
                AppIcon { anchors.centerIn: parent; name: tile.iconName; size: 20; color: tile.tint }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: tile.title
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: root.theme.textColor
                    elide: Text.ElideRight
                }
                Text {
                    Layout.fillWidth: true
                    text: tile.subtitle
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: root.theme.onSurfaceVariant
                    elide: Text.ElideRight
                }
            }
            AppIcon { name: root.LayoutMirroring.enabled ? "chevron_left" : "chevron_right"; size: 20; color: root.theme.onSurfaceVariant }
        }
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
                title: root.tx("userMgmtProfileInformation")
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
                        label: root.tx("userMgmtFirstName")
                        iconName: "badge"
                        value: root.controller ? root.controller.firstName : ""
                        onEdited: (text) => root.controller.firstName = text
                    }
                    LabelledField {
                        name: "lastNameField"
                        label: root.tx("userMgmtLastName")
                        iconName: "badge"
                        value: root.controller ? root.controller.lastName : ""
                        onEdited: (text) => root.controller.lastName = text
                    }
                }
                LabelledField {
                    name: "emailField"
                    label: root.tx("userMgmtEmailAddress")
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
                        text: root.tx("userMgmtChangePhoto")
                        iconName: "photo_camera"
                        onClicked: root.controller.changePhoto()
                    }
                    IconTextButton {
                        objectName: "updateProfileButton"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: root.tx("userMgmtUpdateProfile")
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
                title: root.tx("userMgmtAccountInformation")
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
                                text: root.tx("userMgmtEmailNotVerifiedMessage")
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
                                text: root.tx("userMgmtVerify")
                                onClicked: root.controller.verifyEmail()
                            }
                            Button {
                                objectName: "resendCodeButton"
                                text: root.tx("userMgmtResendCode")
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
                InfoRow { label: root.tx("userMgmtUserId"); value: root.controller ? root.controller.userIdText : ""; valueName: "userIdValue" }
                InfoRow { label: root.tx("userMgmtEmailVerified"); value: root.controller ? root.controller.emailVerifiedText : ""; valueName: "emailVerifiedValue" }
                InfoRow { label: root.tx("userMgmtAccountCreated"); value: root.controller ? root.controller.accountCreatedText : ""; valueName: "accountCreatedValue" }
                InfoRow { label: root.tx("userMgmtLastLogin"); value: root.controller ? root.controller.lastLoginText : ""; valueName: "lastLoginValue" }
            }

            // Security, for e-mail and password accounts only
            UserSectionCard {
                objectName: "securitySection"
                visible: root.controller && root.controller.showsSecurity
                icon: "security"
                title: root.tx("userMgmtSecuritySettings")
                LabelledField {
                    name: "currentPasswordField"
                    label: root.tx("userMgmtCurrentPassword")
                    iconName: "lock"
                    secret: true
                    value: root.controller ? root.controller.currentPassword : ""
                    onEdited: (text) => root.controller.currentPassword = text
                }
                LabelledField {
                    name: "newPasswordField"
                    label: root.tx("userMgmtNewPassword")
                    iconName: "lock"
                    secret: true
                    value: root.controller ? root.controller.newPassword : ""
                    onEdited: (text) => root.controller.newPassword = text
                }
                LabelledField {
                    name: "confirmPasswordField"
                    label: root.tx("userMgmtConfirmNewPassword")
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
                        text: root.tx("userMgmtChangePassword")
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
                        text: on ? root.tx("userMgmtDisable2fa") : root.tx("userMgmtEnable2fa")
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
                title: root.tx("userMgmtUsageStatistics")
                RowLayout {
                    spacing: 12
                    StatCard {
                        icon: "keyboard"
                        value: root.controller ? String(root.controller.customHotkeyCount) : ""
                        label: root.tx("userMgmtCustomHotkeys")
                        valueName: "customHotkeyCountValue"
                    }
                    StatCard {
                        icon: "calendar_today"
                        value: root.controller ? root.controller.accountAge : ""
                        label: root.tx("userMgmtAccountAge")
                        valueName: "accountAgeValue"
                    }
                }
                IconTextButton {
                    objectName: "viewAnalyticsButton"
                    Layout.fillWidth: true
                    text: root.tx("userMgmtViewDetailedAnalytics")
                    iconName: "analytics"
                    onClicked: root.controller.openAnalytics()
                }
            }

            // Account actions
            UserSectionCard {
                objectName: "actionsSection"
                icon: "manage_accounts"
                title: root.tx("userMgmtAccountActions")
                ActionTile {
                    objectName: "exportTile"
                    iconName: "download"
                    title: root.tx("userMgmtExportAccountData")
                    subtitle: root.tx("userMgmtExportAccountDataSubtitle")
                    onClicked: root.controller.exportAccountData()
                }
                ActionTile {
                    objectName: "contactTile"
                    iconName: "support_agent"
                    tint: root.theme.secondary
                    title: root.tx("userMgmtContactSupport")
                    subtitle: root.tx("userMgmtContactSupportSubtitle")
                    onClicked: root.controller.contactSupport()
                }
                ActionTile {
                    objectName: "deleteTile"
                    iconName: "delete_forever"
                    tint: root.theme.error
                    title: root.tx("userMgmtDeleteAccount")
                    subtitle: root.tx("userMgmtDeleteAccountSubtitle")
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
            text: root.tx("userMgmtDisable2fa")
            textFormat: Text.PlainText
            font.pixelSize: 18
            font.weight: Font.DemiBold
            color: root.theme.textColor
        }
        TextField {
            id: disableCode
            width: parent.width
            objectName: "disableCodeField"
            placeholderText: root.tx("userMgmtCode6Digit")
            inputMethodHints: Qt.ImhDigitsOnly
            color: root.theme.textColor
            onAccepted: disableButton.clicked()
        }
        footer: DialogButtonBox {
            background: null
            Button {
                objectName: "disableCancelButton"
                text: root.tx("cancel")
                flat: true
                font.capitalization: Font.MixedCase
                onClicked: root.controller.cancelDialog()
            }
            FilledToneButton {
                id: disableButton
                objectName: "disableConfirmButton"
                text: root.tx("userMgmtDisable")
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
            text: root.tx("userMgmtDeleteAccount")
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
                text: root.tx("userMgmtDeleteAccountConfirmMessage")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: root.theme.textColor
            }
            TextField {
                id: deletePassword
                objectName: "deletePasswordField"
                Layout.fillWidth: true
                placeholderText: root.tx("userMgmtConfirmPassword")
                echoMode: TextInput.Password
                passwordCharacter: "\u2022"
                color: root.theme.textColor
            }
            TextField {
                id: deleteCode
                objectName: "deleteCodeField"
                Layout.fillWidth: true
                visible: root.controller && root.controller.twoFactorEnabled
                placeholderText: root.tx("userMgmtDeleteAccount2faCode")
                inputMethodHints: Qt.ImhDigitsOnly
                color: root.theme.textColor
            }
        }
        footer: DialogButtonBox {
            background: null
            Button {
                objectName: "deleteCancelButton"
                text: root.tx("cancel")
                flat: true
                font.capitalization: Font.MixedCase
                onClicked: root.controller.cancelDialog()
            }
            FilledToneButton {
                objectName: "deleteConfirmButton"
                text: root.tx("userMgmtDelete")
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
            text: root.tx("userMgmtDeleteAccount")
            textFormat: Text.PlainText
            font.pixelSize: 18
            font.weight: Font.DemiBold
            color: root.theme.error
        }
        contentItem: Text {
            objectName: "deleteSsoMessage"
            text: root.t && root.controller ? root.t.userMgmtDeleteAccountSsoConfirmMessage(root.controller.providerDisplayName) : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: root.theme.textColor
        }
        footer: DialogButtonBox {
            background: null
            Button {
                objectName: "ssoCancelButton"
                text: root.tx("cancel")
                flat: true
                font.capitalization: Font.MixedCase
                onClicked: root.controller.cancelDialog()
            }
            FilledToneButton {
                objectName: "ssoContinueButton"
                text: root.t && root.controller ? root.t.userMgmtDeleteAccountSsoContinue(root.controller.providerDisplayName) : ""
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
