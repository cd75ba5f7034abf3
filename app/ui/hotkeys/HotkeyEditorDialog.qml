import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// The editor of one custom hotkey, in create mode (no record) or edit mode. Neither a click outside
// nor Escape closes it; while a combination is recorded every key goes to the recorder.
Dialog {
    id: root
    objectName: "hotkeyEditorDialog"
    property BackendAIService aiService: null
    property var record: null
    // Emitted once when the dialog is done: the success message, or "" when cancelled.
    signal finished(string toast)
    readonly property AppTheme theme: Theme.current
    readonly property KeyComboRecorder recorder: editor.recorder

    // The window's height from its top down to the end of the page's title bar: the dialog stays
    // below it, so the bar and its window buttons stay clear.
    property real titleBarBottom: 0

    parent: Overlay.overlay
    readonly property real room: parent ? parent.height - titleBarBottom - 24 : 700
    width: 600
    height: Math.min(700, implicitHeight, room)
    x: parent ? (parent.width - width) / 2 : 0
    y: titleBarBottom + 12 + (room - height) / 2
    modal: true
    Overlay.modal: ModalDim {}
    closePolicy: Popup.NoAutoClose
    visible: true
    focus: true
    padding: 20
    background: Rectangle {
        radius: 16
        color: root.theme.surface
        border.color: root.theme.alpha(root.theme.outline, 0.6)
    }

    HotkeyEditorController {
        id: editor
        service: root.aiService
        opening: root.record
        onErrorRaised: (message) => {
            errorDialog.message = message
            errorDialog.open()
        }
        onSaved: (toast) => {
            root.close()
            root.finished(toast)
        }
    }
    // The recorder takes the window's key events while it records.
    Binding {
        target: editor.recorder
        property: "keySource"
        value: scroll.Window.window
    }
    Component.onDestruction: editor.close()
    onClosed: editor.close()

    header: RowLayout {
        LayoutMirroring.enabled: L10n.layoutMirrored
        LayoutMirroring.childrenInherit: true
        spacing: 10
        Item { Layout.preferredWidth: 14 }
        AppIcon { name: editor.editing ? "edit" : "add"; size: 22; color: root.theme.primary }
        Text {
            Layout.topMargin: 18
            Layout.bottomMargin: 10
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft  // explicit, so that mirroring turns it
            text: editor.editing ? "Edit Custom Hotkey" : "Create Custom Hotkey"
            font: root.theme.titleLarge
            color: root.theme.textColor
        }
        Item { Layout.preferredWidth: 14 }
    }

    // The dialog's only child: it sizes the dialog and takes its content area.
    ScrollView {
        id: scroll
        anchors.fill: parent
        // The name takes the keys as soon as the dialog shows, not only once it has grown in: keys
        // typed meanwhile stay where they went.
        focus: true
        LayoutMirroring.enabled: L10n.layoutMirrored
        LayoutMirroring.childrenInherit: true
        clip: true
        contentWidth: availableWidth
        implicitHeight: form.implicitHeight

        ColumnLayout {
            id: form
            width: scroll.availableWidth
            spacing: 8

            Label { text: "Hotkey Name" }
            TextField {
                id: nameField
                objectName: "nameField"
                Accessible.name: placeholderText
                focus: true
                Layout.fillWidth: true
                horizontalAlignment: TextInput.AlignLeft
                placeholderText: "e.g., \"Translate to Spanish\", \"Format Code\""
                placeholderTextColor: Theme.current.textFieldMuted
                text: editor.name
                onTextEdited: editor.name = text
            }

            Label { text: "Description (Optional)"; Layout.topMargin: 8 }
            TextArea {
                objectName: "descriptionField"
                Accessible.name: placeholderText
                Layout.fillWidth: true
                // Tab walks on to the next control instead of typing a tab.
                Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                Layout.preferredHeight: 64
                horizontalAlignment: TextEdit.AlignLeft
                wrapMode: TextEdit.Wrap
                placeholderText: "Brief description of what this hotkey does"
                placeholderTextColor: Theme.current.textFieldMuted
                text: editor.description
                onTextChanged: if (text !== editor.description) editor.description = text
            }

            Label { text: "Start from a template"; Layout.topMargin: 8 }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: editor.templates
                    delegate: Button {
                        objectName: "templateChip_" + modelData.title
                        text: modelData.title
                        flat: true
                        onClicked: editor.applyTemplate(index)
                    }
                }
            }

            Label { text: L10n.texts.customHotkeysFieldKeyComboLabel; Layout.topMargin: 8 }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                TextField {
                    objectName: "keyComboField"
                    Accessible.name: placeholderText
                    Layout.fillWidth: true
                    readOnly: true
                    // Only the recorder fills it: neither a click nor Tab stops in it.
                    activeFocusOnPress: false
                    activeFocusOnTab: false
                    placeholderText: L10n.texts.customHotkeysFieldKeyComboHint
                    placeholderTextColor: Theme.current.textFieldMuted
                    text: editor.recorder.keyFieldLabel
                    horizontalAlignment: TextInput.AlignLeft
                    // Room for the keyboard icon, on the side it stands.
                    leftPadding: L10n.layoutMirrored ? 12 : 36
                    rightPadding: L10n.layoutMirrored ? 36 : 12
                    AppIcon {
                        anchors.left: parent.left
                        anchors.leftMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        name: "keyboard"
                        size: 18
                        color: root.theme.iconColor
                    }
                }
                Button {
                    objectName: "clearKeyComboButton"
                    flat: true
                    text: L10n.texts.customHotkeysKeyComboClear
                    enabled: editor.recorder.keyFieldText !== "" || editor.recorder.isRecording
                    focusPolicy: Qt.NoFocus
                    onClicked: editor.recorder.clear()
                }
                FilledButton {
                    objectName: "recordButton"
                    text: editor.recorder.isRecording ? L10n.texts.customHotkeysRecordStop : L10n.texts.customHotkeysRecordStart
                    onClicked: editor.recorder.isRecording ? editor.recorder.stop() : editor.recorder.record()
                }
            }
            Rectangle {
                objectName: "recordingBanner"
                visible: editor.recorder.isRecording
                Layout.fillWidth: true
                Layout.preferredHeight: visible ? 44 : 0
                radius: 8
                color: root.theme.alpha(root.theme.error, 0.12)
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 4
                    AppIcon { name: "fiber_manual_record"; size: 16; color: root.theme.error }
                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignLeft
                        text: L10n.texts.customHotkeysRecordPrompt
                        // On the error tint the light theme's error tone reads 4.0:1; a darker shade reads 7.1:1.
                        color: root.theme.dark ? root.theme.error : Qt.darker(root.theme.error, 1.5)
                        font: root.theme.bodyMedium
                    }
                    Button {
                        objectName: "recordingCancelButton"
                        flat: true
                        focusPolicy: Qt.NoFocus
                        text: L10n.texts.cancel
                        onClicked: editor.recorder.stop()
                    }
                }
            }

            Label { text: L10n.texts.customHotkeysFieldActionTypeLabel; Layout.topMargin: 8 }
            ComboBox {
                id: actionBox
                objectName: "actionTypeBox"
                Layout.fillWidth: true
                readonly property var values: ["custom_prompt", "transform_text", "generate_text", "translate"]
                readonly property var labels: [L10n.texts.customHotkeysActionTypeCustomPrompt, L10n.texts.customHotkeysActionTypeTransformText,
                    L10n.texts.customHotkeysActionTypeGenerateText, L10n.texts.customHotkeysActionTypeTranslate]
                // A stored type outside the four shows as itself and stays unless another is picked.
                model: values.indexOf(editor.actionType) >= 0 ? labels : labels.concat([editor.actionType])
                currentIndex: values.indexOf(editor.actionType) >= 0 ? values.indexOf(editor.actionType) : 4
                onActivated: (index) => { if (index < 4) editor.actionType = values[index] }
            }

            Label { text: L10n.texts.customHotkeysFieldPromptTemplateLabel; Layout.topMargin: 8 }
            TextArea {
                objectName: "promptField"
                Accessible.name: placeholderText
                Layout.fillWidth: true
                // Tab walks on to the next control instead of typing a tab.
                Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                Layout.preferredHeight: 96
                horizontalAlignment: TextEdit.AlignLeft
                wrapMode: TextEdit.Wrap
                placeholderText: L10n.texts.customHotkeysFieldPromptTemplateHint("{{-}}")
                placeholderTextColor: Theme.current.textFieldMuted
                text: editor.promptTemplate
                onTextChanged: if (text !== editor.promptTemplate) editor.promptTemplate = text
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 8
                Layout.preferredHeight: helpColumn.implicitHeight + 20
                radius: 8
                color: root.theme.alpha(root.theme.primary, 0.08)
                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 10
                    AppIcon { Layout.alignment: Qt.AlignTop; name: "info"; size: 18; color: root.theme.primary }
                    ColumnLayout {
                        id: helpColumn
                        Layout.fillWidth: true
                        Text { text: L10n.texts.customHotkeysTemplateVariablesTitle; font.bold: true; color: root.theme.textColor }
                        Text {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            wrapMode: Text.Wrap
                            text: L10n.texts.customHotkeysTemplateVariablesBody("{{-}}")
                            textFormat: Text.PlainText
                            color: root.theme.bodySmallColor
                        }
                    }
                }
            }
        }
    }

    footer: DialogButtonBox {
        alignment: Qt.AlignRight
        LayoutMirroring.enabled: L10n.layoutMirrored
        LayoutMirroring.childrenInherit: true
        // The dialog's own surface, not the style's grey band.
        background: Item {}
        Button {
            objectName: "editorCancelButton"
            flat: true
            text: L10n.texts.cancel
            onClicked: {
                editor.close()
                root.close()
                root.finished("")
            }
        }
        FilledButton {
            objectName: "editorSaveButton"
            text: editor.editing ? L10n.texts.customHotkeysActionUpdate : L10n.texts.customHotkeysActionCreate
            onClicked: editor.save()
        }
    }

    Dialog {
        id: errorDialog
        objectName: "errorDialog"
        property string message
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: 420
        modal: true
        Overlay.modal: ModalDim {}
        background: Rectangle { radius: 12; color: root.theme.surface }
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        header: Text {
            LayoutMirroring.enabled: L10n.layoutMirrored
            LayoutMirroring.childrenInherit: true
            topPadding: 18
            leftPadding: 24
            rightPadding: 24
            horizontalAlignment: Text.AlignLeft
            text: "Error"
            font: root.theme.titleLarge
            color: root.theme.error
        }
        contentItem: Text {
            objectName: "errorMessage"
            LayoutMirroring.enabled: L10n.layoutMirrored
            LayoutMirroring.childrenInherit: true
            horizontalAlignment: Text.AlignLeft
            text: errorDialog.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: root.theme.textColor
        }
        footer: DialogButtonBox {
            LayoutMirroring.enabled: L10n.layoutMirrored
            LayoutMirroring.childrenInherit: true
            background: Item {}
            Button {
                objectName: "errorOkButton"
                text: "OK"
                flat: true
                onClicked: errorDialog.close()
            }
        }
    }
}
