import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// A dialog of tips: a title, an introduction and numbered tips, one button that closes it; a
// click outside closes it too.
Dialog {
    id: dialog
    objectName: "tipsDialog"
    readonly property AppTheme theme: Theme.current
    property bool layoutMirrored: false
    property var lines: []
    property string buttonText

    // Opens with a map of "title", "lines" and "button".
    function showTips(tips) {
        title = tips.title || ""
        lines = tips.lines || []
        buttonText = tips.button || ""
        open()
    }

    modal: true
    Overlay.modal: ModalDim {}
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: parent
    parent: Overlay.overlay
    width: Math.min(460, parent ? parent.width - 48 : 460)
    padding: 20
    background: Rectangle {
        color: dialog.theme.dialogBackground
        radius: dialog.theme.dialogRadius
        border.color: dialog.theme.dialogBorder
        border.width: 1
    }
    header: Text {
        objectName: "tipsDialogTitle"
        leftPadding: 20
        rightPadding: 20
        topPadding: 20
        text: dialog.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: dialog.layoutMirrored ? Text.AlignRight : Text.AlignLeft
        font: dialog.theme.titleMedium
        color: dialog.theme.textColor
    }

    ColumnLayout {
        width: parent.width
        spacing: 8
        LayoutMirroring.enabled: dialog.layoutMirrored
        LayoutMirroring.childrenInherit: true
        Repeater {
            model: dialog.lines
            delegate: Text {
                required property string modelData
                Layout.fillWidth: true
                text: modelData
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft   // mirrored with the layout
                font: dialog.theme.bodyMedium
                color: dialog.theme.textColor
            }
        }
    }

    footer: DialogButtonBox {
        background: Item {}
        alignment: Qt.AlignRight
        Button {
            objectName: "tipsDialogButton"
            flat: true
            text: dialog.buttonText
            onClicked: dialog.accept()
        }
    }
}
