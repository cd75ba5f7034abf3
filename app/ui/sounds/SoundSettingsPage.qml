import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo.DesignSystem
import Scrivo

// The sound settings: on/off and volume, the two sound choices, custom sounds and their import.
// Everything goes to the sounds service at once through `controller` (SoundSettingsController).
Page {
    id: root
    objectName: "soundSettingsPage"
    property string screenName
    property string routeName
    property var routeArgument
    readonly property alias controller: soundSettings
    property Navigator navigator: AppServices.navigator
    readonly property AppTheme theme: Theme.current
    Material.theme: theme.dark ? Material.Dark : Material.Light
    Material.accent: theme.primary

    SoundSettingsController {
        id: soundSettings
        sounds: AppServices.sounds
        messageBars: AppServices.messageBars
    }

    background: Rectangle { color: root.theme.scaffoldBackground }

    header: AppTitleBar {
        height: 46
        leading: Component {
            ToolButton {
                objectName: "soundBackButton"
                contentItem: AppIcon { name: "arrow_back"; color: root.theme.textColor }
                Accessible.name: L10n.texts.backButtonLabel
                onClicked: if (root.navigator) root.navigator.pop()
            }
        }
        title: Component {
            RowLayout {
                spacing: 8
                AppIcon { name: "music_note"; size: 20; color: root.theme.primary }
                Text {
                    Layout.fillWidth: true
                    text: "Sound Settings"
                    textFormat: Text.PlainText
                    font.weight: Font.Bold
                    font.pixelSize: 16
                    color: root.theme.textColor
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
    }

    BusyIndicator {
        objectName: "soundSpinner"
        anchors.centerIn: parent
        visible: !root.controller || root.controller.isLoading
        running: visible
    }

    component CardTitle: RowLayout {
        property string icon
        property string text
        spacing: 8
        AppIcon { name: parent.icon; color: root.theme.primary }
        Text { text: parent.text; textFormat: Text.PlainText; font.weight: Font.Bold; font.pixelSize: 16; color: root.theme.textColor }
    }

    component SoundSelector: ColumnLayout {
        id: selector
        property string kind
        property string title
        property string subtitle
        property var entry: ({})
        Layout.fillWidth: true
        spacing: 4
        Text { text: selector.title; textFormat: Text.PlainText; font.weight: Font.DemiBold; font.pixelSize: 14; color: root.theme.textColor }
        Text { text: selector.subtitle; textFormat: Text.PlainText; font.pixelSize: 12; color: root.theme.onSurfaceVariant }
        RowLayout {
            Layout.fillWidth: true
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 40
                radius: 8
                color: "transparent"
                border.color: root.theme.outline
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    spacing: 8
                    AppIcon { name: selector.entry.type === "custom" ? "music_note" : "volume_up"; size: 18; color: root.theme.primary }
                    Text {
                        objectName: selector.kind + "SoundName"
                        Layout.fillWidth: true
                        text: selector.entry.name ? selector.entry.name : "Select Sound"
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: root.theme.textColor
                    }
                }
            }
            ToolButton {
                objectName: selector.kind + "PreviewButton"
                Accessible.name: ToolTip.text
                ToolTip.text: "Preview"
                ToolTip.visible: hovered
                contentItem: AppIcon { name: "play_arrow"; color: root.theme.primary }
                onClicked: root.controller.preview(selector.entry.filename)
            }
            ToolButton {
                objectName: selector.kind + "ChangeButton"
                Accessible.name: ToolTip.text
                ToolTip.text: "Change Sound"
                ToolTip.visible: hovered
                contentItem: AppIcon { name: "edit"; color: root.theme.primary }
                onClicked: picker.openFor(selector.kind, selector.entry.filename)
            }
        }
    }

    ScrollView {
        anchors.fill: parent
        visible: root.controller && !root.controller.isLoading
        contentWidth: availableWidth
        ColumnLayout {
            width: parent.width
            spacing: 16
            GlossyCard {
                Layout.fillWidth: true
                Layout.topMargin: 16
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                padding: 16
                ColumnLayout {
                    width: parent.width
                    spacing: 12
                    CardTitle { icon: "settings"; text: "General Settings" }
                    RowLayout {
                        Layout.fillWidth: true
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text { text: "Enable Sounds"; textFormat: Text.PlainText; font.weight: Font.DemiBold; color: root.theme.textColor }
                            Text { text: "Play sounds when tasks complete"; textFormat: Text.PlainText; font.pixelSize: 12; color: root.theme.onSurfaceVariant }
                        }
                        Item { Layout.fillWidth: true }
                        Switch {
                            objectName: "soundsEnabledSwitch"
                            Accessible.name: "Enable Sounds"
                            Accessible.description: "Play sounds when tasks complete"
                            checked: root.controller ? root.controller.soundsEnabled : true
                            onToggled: root.controller.setSoundsEnabled(checked)
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text { text: "Volume"; textFormat: Text.PlainText; font.weight: Font.DemiBold; color: root.theme.textColor }
                            Text { text: "Adjust sound volume"; textFormat: Text.PlainText; font.pixelSize: 12; color: root.theme.onSurfaceVariant }
                        }
                        Item { Layout.fillWidth: true }
                        Text {
                            objectName: "volumePercent"
                            text: root.controller ? root.controller.volumeText : ""
                            textFormat: Text.PlainText
                            font.weight: Font.DemiBold
                            color: root.theme.primary
                        }
                    }
                    Slider {
                        id: volumeSlider
                        objectName: "volumeSlider"
                        Accessible.name: "Volume"
                        Layout.fillWidth: true
                        from: 0
                        to: 1
                        enabled: root.controller ? root.controller.soundsEnabled : false
                        value: root.controller ? root.controller.volume : 0.5
                        // A drag shows its value; the release sends one update. Keys send one per step.
                        onMoved: {
                            if (pressed) root.controller.dragVolume(value)
                            else root.controller.releaseVolume(value)
                        }
                        onPressedChanged: if (!pressed) root.controller.releaseVolume(value)
                    }
                }
            }
            GlossyCard {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                padding: 16
                ColumnLayout {
                    width: parent.width
                    spacing: 16
                    CardTitle { icon: "library_music"; text: "Sound Selection" }
                    SoundSelector {
                        kind: "completion"
                        title: "Completion Sound"
                        subtitle: "Played when task completes successfully"
                        entry: root.controller ? root.controller.completionEntry : ({})
                    }
                    SoundSelector {
                        kind: "error"
                        title: "Error Sound"
                        subtitle: "Played when task fails"
                        entry: root.controller ? root.controller.errorEntry : ({})
                    }
                }
            }
            GlossyCard {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 16
                padding: 16
                ColumnLayout {
                    width: parent.width
                    spacing: 12
                    CardTitle { icon: "add_circle"; text: "Custom Sounds" }
                    RowLayout {
                        Layout.fillWidth: true
                        Text {
                            Layout.fillWidth: true
                            text: "Add sounds from your device (stored on this computer only)"
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 12
                            color: root.theme.onSurfaceVariant
                        }
                        FilledButton {
                            objectName: "addSoundButton"
                            text: "Add sound"
                            onClicked: root.openAddSoundDialog()
                        }
                    }
                    Rectangle {
                        visible: root.controller && root.controller.customSounds.length > 0
                        Layout.fillWidth: true
                        height: 1
                        color: root.theme.divider
                    }
                    Repeater {
                        model: root.controller ? root.controller.customSounds : []
                        delegate: RowLayout {
                            id: customTile
                            required property var modelData
                            required property int index
                            objectName: "customSound_" + index
                            Layout.fillWidth: true
                            spacing: 10
                            AppIcon { name: "music_note"; color: root.theme.primary }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Text {
                                    objectName: "customSoundName_" + customTile.index
                                    Layout.fillWidth: true
                                    text: customTile.modelData.name ? customTile.modelData.name : "Custom Sound"
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    color: root.theme.textColor
                                }
                                Text {
                                    visible: text.length > 0
                                    Layout.fillWidth: true
                                    text: customTile.modelData.description ? customTile.modelData.description : ""
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font.pixelSize: 12
                                    color: root.theme.onSurfaceVariant
                                }
                            }
                            ToolButton {
                                objectName: "customSoundPreview_" + customTile.index
                                Accessible.name: ToolTip.text
                                ToolTip.text: "Preview"
                                ToolTip.visible: hovered
                                contentItem: AppIcon { name: "play_arrow"; color: root.theme.primary }
                                onClicked: root.controller.preview(customTile.modelData.filename)
                            }
                            ToolButton {
                                objectName: "customSoundDelete_" + customTile.index
                                Accessible.name: ToolTip.text
                                ToolTip.text: "Delete"
                                ToolTip.visible: hovered
                                contentItem: AppIcon { name: "delete"; color: root.theme.error }
                                onClicked: deleteDialog.openFor(customTile.modelData)
                            }
                        }
                    }
                }
            }
        }
    }

    Dialog {
        id: picker
        background: Rectangle { color: root.theme.surface; radius: 12; border.color: root.theme.alpha(root.theme.outline, 0.5) }
        objectName: "soundPicker"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: 400
        modal: true
        Overlay.modal: ModalDim {}
        // Takes the keyboard while open: Tab stays inside, Escape closes.
        focus: true
        title: "Select Sound"
        header: DialogTitle { text: picker.title }
        property string kind
        property string current
        function openFor(which, fileName) { kind = which; current = fileName; open() }
        ListView {
            anchors.fill: parent
            implicitHeight: Math.min(contentHeight, 300)
            clip: true
            model: root.controller ? root.controller.allSounds : []
            delegate: ItemDelegate {
                id: pickRow
                required property var modelData
                required property int index
                readonly property bool selected: modelData.filename === picker.current
                objectName: "pickerRow_" + index
                width: ListView.view.width
                background: Rectangle { color: pickRow.selected ? root.theme.alpha(root.theme.primary, 0.12) : "transparent" }
                contentItem: RowLayout {
                    spacing: 10
                    AppIcon {
                        name: pickRow.modelData.type === "custom" ? "music_note" : "volume_up"
                        color: pickRow.selected ? root.theme.primary : root.theme.onSurfaceVariant
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Text {
                            text: pickRow.modelData.name ? pickRow.modelData.name : pickRow.modelData.filename
                            textFormat: Text.PlainText
                            font.weight: pickRow.selected ? Font.Bold : Font.Normal
                            color: root.theme.textColor
                        }
                        Text {
                            visible: text.length > 0
                            text: pickRow.modelData.description ? pickRow.modelData.description : ""
                            textFormat: Text.PlainText
                            font.pixelSize: 11
                            color: root.theme.onSurfaceVariant
                        }
                    }
                }
                onClicked: {
                    if (picker.kind === "completion") root.controller.chooseCompletionSound(modelData.filename)
                    else root.controller.chooseErrorSound(modelData.filename)
                    picker.close()
                }
            }
        }
        footer: DialogButtonBox {
            background: Item {}
            Button { objectName: "pickerCancel"; text: "Cancel"; flat: true; onClicked: picker.close() }
        }
    }

    Dialog {
        id: deleteDialog
        background: Rectangle { color: root.theme.surface; radius: 12; border.color: root.theme.alpha(root.theme.outline, 0.5) }
        objectName: "deleteSoundDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        // The question wraps: the dialog's width cannot come from it.
        width: 400
        modal: true
        Overlay.modal: ModalDim {}
        // Takes the keyboard while open: Tab stays inside, Escape closes.
        focus: true
        title: "Delete Custom Sound"
        header: DialogTitle { text: deleteDialog.title }
        property var entry: ({})
        function openFor(sound) { entry = sound; root.controller.clearDeleteError(); open() }
        Connections {
            target: root.controller
            function onDeleted() { deleteDialog.close() }
        }
        contentItem: ColumnLayout {
            Text {
                Layout.fillWidth: true
                text: "Are you sure you want to delete \"" + (deleteDialog.entry.name || "") + "\"?"
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: root.theme.textColor
            }
        }
        footer: DialogButtonBox {
            background: Item {}
            Button { objectName: "deleteCancel"; text: "Cancel"; flat: true; onClicked: deleteDialog.close() }
            Button {
                objectName: "deleteConfirm"
                text: "Delete"
                flat: true
                Material.foreground: root.theme.error
                onClicked: root.controller.deleteSound(deleteDialog.entry.id)
            }
        }
    }

    function openAddSoundDialog() {
        if (!root.controller) return
        const dialog = addSoundComponent.createObject(root, {controller: root.controller.newAddSoundDialog()}) as AddSoundDialog
        dialog.open()
    }
    Component {
        id: addSoundComponent
        AddSoundDialog {}
    }
}
