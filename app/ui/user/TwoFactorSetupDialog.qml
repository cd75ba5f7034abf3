import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// The two-factor set-up: the enrolment URL as a QR code, the key for typing by hand, and the first
// code. Only Cancel or an answer close it; the body scrolls above 420 px.
Dialog {
    id: dialog
    objectName: "twoFactorSetupDialog"
    property UserManagementController controller: null
    readonly property AppTheme theme: Theme.current

    anchors.centerIn: Overlay.overlay
    width: Math.min(480, (parent ? parent.width : 480) - 32)
    modal: true
    Overlay.modal: ModalDim {}
    closePolicy: Popup.NoAutoClose
    padding: 20
    Material.theme: theme.dark ? Material.Dark : Material.Light
    Material.accent: theme.primary
    background: Rectangle { color: dialog.theme.surface; radius: 12; border.color: dialog.theme.alpha(dialog.theme.outline, 0.5) }
    // The field takes the keys from the moment the dialog shows, not after its opening transition.
    focus: true
    onAboutToShow: { codeField.text = ""; codeField.focus = true }

    header: Text {
        padding: 20
        bottomPadding: 0
        text: L10n.texts.userMgmtEnable2fa
        textFormat: Text.PlainText
        font.pixelSize: 18
        font.weight: Font.DemiBold
        color: dialog.theme.textColor
    }

    // The dialog's only child, as wide as its content area.
    Flickable {
        width: parent.width
        implicitHeight: Math.min(body.implicitHeight, 420)
        contentHeight: body.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: body.implicitHeight > 420 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }

        ColumnLayout {
            id: body
            width: parent.width
            spacing: 14
            Text {
                Layout.fillWidth: true
                text: L10n.texts.userMgmtScanQrCode
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: dialog.theme.textColor
            }
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 176
                implicitHeight: 176
                radius: 10
                color: "white"
                QrCodeItem {
                    objectName: "setupQrCode"
                    anchors.centerIn: parent
                    width: 160
                    height: 160
                    text: dialog.controller ? dialog.controller.setupUrl : ""
                }
            }
            Text {
                objectName: "setupManualKey"
                Layout.fillWidth: true
                text: dialog.controller ? L10n.texts.userMgmtManualKey(dialog.controller.setupSecret) : ""
                textFormat: Text.PlainText
                wrapMode: Text.WrapAnywhere
                font.family: "monospace"
                color: dialog.theme.onSurfaceVariant
            }
            TextField {
                id: codeField
                objectName: "setupCodeField"
                Accessible.name: placeholderText
                Layout.fillWidth: true
                placeholderText: L10n.texts.userMgmtEnter6DigitCode
                placeholderTextColor: Theme.current.textFieldMuted
                inputMethodHints: Qt.ImhDigitsOnly
                color: dialog.theme.textColor
                onAccepted: verifyButton.clicked()
            }
        }
    }

    footer: DialogButtonBox {
        background: null
        Button {
            objectName: "setupCancelButton"
            text: L10n.texts.cancel
            flat: true
            font.capitalization: Font.MixedCase
            onClicked: if (dialog.controller) dialog.controller.cancelDialog()
        }
        FilledToneButton {
            id: verifyButton
            objectName: "setupVerifyButton"
            text: L10n.texts.userMgmtVerify
            enabled: dialog.controller && !dialog.controller.dialogPending
            onClicked: if (dialog.controller) dialog.controller.submitDialogCode(codeField.text)
        }
    }
}
