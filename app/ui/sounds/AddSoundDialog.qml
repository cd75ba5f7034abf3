import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo.DesignSystem
import Scrivo

// One opening of the add-sound dialog over its own AddSoundDialogController. A click outside does
// not close it; both go away when it closes.
Dialog {
    id: dialog
    objectName: "addSoundDialog"
    property AddSoundDialogController controller: null
    readonly property AppTheme theme: Theme.current
    Material.theme: theme.dark ? Material.Dark : Material.Light
    Material.accent: theme.primary

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 500
    height: Math.min(implicitHeight, 600)
    modal: true
    Overlay.modal: ModalDim {}
    // Takes the keyboard while open: Tab stays inside, Escape closes.
    focus: true
    background: Rectangle { color: dialog.theme.surface; radius: 12; border.color: dialog.theme.alpha(dialog.theme.outline, 0.5) }
    closePolicy: Popup.CloseOnEscape

    Connections {
        target: dialog.controller
        function onSaved() { dialog.close() }
    }
    onClosed: {
        if (controller) {
            controller.dialogClosed()
            controller.release()
        }
        dialog.destroy()
    }

    header: RowLayout {
        spacing: 8
        AppIcon { Layout.leftMargin: 20; Layout.topMargin: 16; name: "library_add"; color: dialog.theme.primary }
        Text {
            Layout.topMargin: 16
            Layout.fillWidth: true
            text: "Add custom sound"
            textFormat: Text.PlainText
            font.weight: Font.Bold
            font.pixelSize: 18
            color: dialog.theme.textColor
        }
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: dialog.controller && dialog.controller.isSaving ? 1 : 0
        ColumnLayout {
            spacing: 12
            // Each field is named by a label of its own: a placeholder goes as soon as the user types.
            FieldLabel { text: "Sound Name *" }
            RowLayout {
                AppIcon { name: "label"; color: dialog.theme.onSurfaceVariant }
                TextField {
                    objectName: "soundNameField"
                    Accessible.name: placeholderText
                    Layout.fillWidth: true
                    placeholderText: "e.g., \"Success Chime\", \"Error Buzz\""
                    placeholderTextColor: dialog.theme.textFieldMuted
                    onTextChanged: dialog.controller.name = text
                }
            }
            FieldLabel { text: "Description (Optional)" }
            RowLayout {
                AppIcon { name: "description"; color: dialog.theme.onSurfaceVariant }
                TextArea {
                    objectName: "soundDescriptionField"
                    Accessible.name: placeholderText
                    Layout.fillWidth: true
                    Layout.preferredHeight: 56
                    textFormat: TextEdit.PlainText
                    placeholderText: "Brief description of when to use this sound"
                    placeholderTextColor: dialog.theme.textFieldMuted
                    wrapMode: TextEdit.Wrap
                    onTextChanged: dialog.controller.description = text
                }
            }
            Rectangle {
                objectName: "soundFileBox"
                Layout.fillWidth: true
                implicitHeight: fileColumn.implicitHeight + 24
                radius: 8
                color: "transparent"
                border.width: 1.5
                border.color: !dialog.controller ? dialog.theme.outline
                            : dialog.controller.errorMessage.length > 0 ? dialog.theme.error
                            : dialog.controller.hasFile ? dialog.theme.primary : dialog.theme.outline
                MouseArea {
                    objectName: "soundFileBoxTap"
                    anchors.fill: parent
                    onClicked: dialog.controller.chooseFile()
                }
                ColumnLayout {
                    id: fileColumn
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 4
                    AppIcon {
                        Layout.alignment: Qt.AlignHCenter
                        name: dialog.controller && dialog.controller.hasFile ? "music_note" : "audio_file"
                        size: 28
                        color: dialog.theme.primary
                    }
                    Text {
                        objectName: "soundFileName"
                        Layout.alignment: Qt.AlignHCenter
                        text: dialog.controller && dialog.controller.hasFile ? dialog.controller.fileName : "Click to select audio file"
                        textFormat: Text.PlainText
                        color: dialog.theme.textColor
                    }
                    Text {
                        objectName: "soundFileDetail"
                        Layout.alignment: Qt.AlignHCenter
                        text: dialog.controller && dialog.controller.hasFile ? dialog.controller.fileSizeText
                                                                             : "Supported: MP3, WAV, OGG, AAC, M4A (Max 5MB)"
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: dialog.theme.onSurfaceVariant
                    }
                    Button {
                        objectName: "soundFileRemove"
                        Layout.alignment: Qt.AlignHCenter
                        visible: dialog.controller && dialog.controller.hasFile
                        flat: true
                        text: "Remove"
                        Material.foreground: dialog.theme.error
                        onClicked: dialog.controller.removeFile()
                    }
                }
            }
            Rectangle {
                objectName: "soundErrorBox"
                Layout.fillWidth: true
                visible: dialog.controller && dialog.controller.errorMessage.length > 0
                implicitHeight: errorRow.implicitHeight + 16
                radius: 8
                color: dialog.theme.alpha(dialog.theme.error, 0.1)
                RowLayout {
                    id: errorRow
                    anchors.fill: parent
                    anchors.margins: 8
                    AppIcon { name: "error"; color: dialog.theme.error }
                    Text {
                        objectName: "soundErrorText"
                        Layout.fillWidth: true
                        text: dialog.controller ? dialog.controller.errorMessage : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: dialog.theme.error
                    }
                }
            }
        }
        ColumnLayout {
            spacing: 8
            BusyIndicator { Layout.alignment: Qt.AlignHCenter; running: visible }
            Text { Layout.alignment: Qt.AlignHCenter; text: "Saving sound\u2026"; textFormat: Text.PlainText; color: dialog.theme.textColor }
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: "Copying the file into app storage (no network upload)."
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: dialog.theme.onSurfaceVariant
            }
        }
    }

    footer: DialogButtonBox {
        background: Item {}
        visible: !(dialog.controller && dialog.controller.isSaving)
        Button { objectName: "addSoundCancel"; text: "Cancel"; flat: true; onClicked: dialog.close() }
        FilledButton {
            objectName: "addSoundSave"
            text: "Save sound"
            enabled: dialog.controller ? dialog.controller.canSave : false
            onClicked: dialog.controller.save()
        }
    }
}
