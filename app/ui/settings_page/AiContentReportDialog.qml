import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// One opening of the AI-content report dialog over its own AiContentReportController; both go
// away when it closes, however it closes.
Dialog {
    id: dialog
    objectName: "aiContentReportDialog"
    property AiContentReportController controller: null
    readonly property AppTheme theme: Theme.current
    Material.theme: theme.dark ? Material.Dark : Material.Light
    Material.accent: theme.primary

    anchors.centerIn: Overlay.overlay
    modal: true
    Overlay.modal: ModalDim {}
    // Takes the keyboard while open: Tab stays inside, Escape closes.
    focus: true
    background: Rectangle { color: dialog.theme.surface; radius: 12; border.color: dialog.theme.alpha(dialog.theme.outline, 0.5) }
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    title: L10n.texts.reportAiDialogTitle
    header: DialogTitle { text: dialog.title }

    Connections {
        target: dialog.controller
        function onSubmitted() { dialog.close() }
    }
    onClosed: {
        if (controller) {
            controller.dialogClosed()
            controller.release()
        }
        dialog.destroy()
    }

    // Keeps a field within its limit: the cut never splits a character, the cursor stays put, and
    // text still being composed is left alone until it is committed.
    function limit(area, maxLength) {
        if (area.preeditText.length > 0) return
        const result = dialog.controller.limitField(area.text, area.cursorPosition, maxLength)
        if (result.cut) {
            area.text = result.text
            area.cursorPosition = result.cursor
        }
    }

    // The dialog's only child: it fills the content area, and the dialog takes its implicit size.
    ScrollView {
        anchors.fill: parent
        // A control is a focus scope: the first field's focus reaches through it.
        focus: true
        implicitWidth: 520
        implicitHeight: Math.min(column.implicitHeight, 460)
        clip: true
        ColumnLayout {
            id: column
            width: 520
            spacing: 12
            Label {
                text: L10n.texts.reportAiDialogCategoryLabel
                textFormat: Text.PlainText
            }
            ComboBox {
                objectName: "reportCategory"
                // The first field has the keyboard when the dialog opens.
                focus: true
                Layout.fillWidth: true
                enabled: dialog.controller && !dialog.controller.isSubmitting
                model: dialog.controller ? dialog.controller.categories : []
                textRole: "label"
                valueRole: "code"
                currentIndex: {
                    const items = dialog.controller ? dialog.controller.categories : []
                    for (let i = 0; i < items.length; ++i)
                        if (items[i].code === dialog.controller.selectedCategory) return i
                    return -1
                }
                onActivated: (index) => dialog.controller.selectedCategory = model[index].code
            }
            Label {
                text: L10n.texts.reportAiDialogContentLabel
                textFormat: Text.PlainText
            }
            ScrollView {
                Layout.fillWidth: true
                Layout.preferredHeight: 100
                TextArea {
                    id: contentField
                    objectName: "reportContent"
                    Accessible.name: placeholderText
                    placeholderText: L10n.texts.reportAiDialogContentHint
                    placeholderTextColor: Theme.current.textFieldMuted
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    enabled: dialog.controller && !dialog.controller.isSubmitting
                    onTextChanged: {
                        dialog.limit(contentField, 8000)
                        if (dialog.controller) dialog.controller.content = text
                    }
                }
            }
            Label {
                objectName: "reportContentCounter"
                Layout.alignment: Qt.AlignRight
                text: dialog.controller ? dialog.controller.contentCounter : ""
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: dialog.theme.onSurfaceVariant
            }
            Label {
                text: L10n.texts.reportAiDialogDescriptionLabel
                textFormat: Text.PlainText
            }
            ScrollView {
                Layout.fillWidth: true
                Layout.preferredHeight: 100
                TextArea {
                    id: descriptionField
                    objectName: "reportDescription"
                    Accessible.name: placeholderText
                    placeholderText: L10n.texts.reportAiDialogDescriptionHint
                    placeholderTextColor: Theme.current.textFieldMuted
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    enabled: dialog.controller && !dialog.controller.isSubmitting
                    onTextChanged: {
                        dialog.limit(descriptionField, 2000)
                        if (dialog.controller) dialog.controller.description = text
                    }
                }
            }
            Label {
                objectName: "reportDescriptionCounter"
                Layout.alignment: Qt.AlignRight
                text: dialog.controller ? dialog.controller.descriptionCounter : ""
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: dialog.theme.onSurfaceVariant
            }
            Label {
                objectName: "reportError"
                Layout.fillWidth: true
                visible: text.length > 0
                text: dialog.controller ? dialog.controller.errorText : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: dialog.theme.error
            }
        }
    }

    footer: DialogButtonBox {
        background: Item {}
        Button {
            objectName: "reportCancel"
            text: L10n.texts.cancel
            flat: true
            enabled: dialog.controller && !dialog.controller.isSubmitting
            onClicked: dialog.close()
        }
        FilledButton {
            objectName: "reportSubmit"
            enabled: dialog.controller && !dialog.controller.isSubmitting
            text: dialog.controller && dialog.controller.isSubmitting
                  ? L10n.texts.reportAiDialogSubmitting
                  : L10n.texts.reportAiDialogSubmit
            onClicked: dialog.controller.submit()
        }
    }
}
