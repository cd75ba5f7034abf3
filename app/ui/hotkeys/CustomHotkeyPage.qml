import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// The custom hotkeys screen: statistics, the built-in hotkeys, and the user's own with create, edit,
// switch and delete. It registers no hotkey: every change re-fetches the list, which the session
// hands to the hotkey manager.
Page {
    id: root
    objectName: "customHotkeyPage"
    // What the navigator hands every page it pushes.
    property string screenName
    property string routeName: "/custom-hotkeys"
    property var routeArgument
    // The services come from the program unless the screen is given its own.
    property BackendAIService aiService: AppServices.aiService
    property MessageBars messageBars: AppServices.messageBars
    property Navigator navigator: AppServices.navigator
    readonly property AppTheme theme: Theme.current

    function showMessage(text) {
        if (root.messageBars) root.messageBars.post(text, 4000, "", undefined)
    }
    function openEditor(record) {
        editorLoader.record = record
        editorLoader.active = true
    }

    background: AppSurfaceBackground {}

    CustomHotkeyPageController {
        id: controller
        objectName: "pageController"
        service: root.aiService
        onMessagePosted: (text) => root.showMessage(text)
    }

    header: AppTitleBar {
        leading: Component {
            ToolButton {
                objectName: "backButton"
                contentItem: AppIcon { name: "arrow_back"; size: 20; color: root.theme.iconColor }
                Accessible.name: L10n.texts.backButtonLabel
                onClicked: if (root.navigator) root.navigator.pop(); else if (root.StackView.view) root.StackView.view.pop()
            }
        }
        title: Component {
            RowLayout {
                spacing: 8
                AppIcon { name: "keyboard"; size: 18; color: root.theme.appBarForeground }
                Text {
                    text: L10n.texts.tileCustomHotkeys
                    textFormat: Text.PlainText
                    font: root.theme.appBarTitle
                    color: root.theme.appBarForeground
                }
            }
        }
        actions: [
            Component {
                ToolButton {
                    objectName: "createHotkeyTitleButton"
                    Accessible.name: ToolTip.text
                    contentItem: AppIcon { name: "add"; size: 20; color: root.theme.iconColor }
                    ToolTip.visible: hovered
                    ToolTip.text: L10n.texts.customHotkeysTooltipCreateNewHotkey
                    onClicked: root.openEditor(null)
                }
            }
        ]
    }

    BusyIndicator {
        objectName: "loadingIndicator"
        anchors.centerIn: parent
        running: controller.isLoading
        visible: controller.isLoading
    }

    ScrollView {
        id: scroller
        anchors.fill: parent
        visible: !controller.isLoading
        contentWidth: availableWidth

        ColumnLayout {
            width: scroller.availableWidth
            spacing: 16

            Item { Layout.preferredHeight: 8 }

            // Statistics.
            GlossyCard {
                objectName: "statsCard"
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.preferredHeight: statsColumn.implicitHeight + 40
                ColumnLayout {
                    id: statsColumn
                    x: 20; y: 20
                    width: parent.width - 40
                    spacing: 16
                    RowLayout {
                        Layout.fillWidth: true
                        AppIcon { name: "analytics"; size: 22; color: root.theme.primary }
                        Text {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft  // explicit, so that mirroring turns it
                            text: L10n.texts.customHotkeysStatsTitle
                            font: root.theme.titleMedium
                            color: root.theme.textColor
                        }
                        ToolButton {
                            objectName: "refreshButton"
                            Accessible.name: ToolTip.text
                            contentItem: AppIcon { name: "refresh"; size: 20; color: root.theme.iconColor }
                            ToolTip.visible: hovered
                            ToolTip.text: L10n.texts.customHotkeysTooltipRefresh
                            onClicked: controller.refresh()
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Repeater {
                            model: [
                                { label: L10n.texts.customHotkeysStatTotalCustom, value: controller.totalCount, icon: "keyboard", tint: root.theme.primary, key: "total" },
                                { label: L10n.texts.customHotkeysStatActive, value: controller.activeCount, icon: "check_circle", tint: root.theme.dark ? "#81C784" : "#2E7D32", key: "active" },
                                { label: L10n.texts.customHotkeysStatInactive, value: controller.inactiveCount, icon: "pause_circle", tint: root.theme.bodySmallColor, key: "inactive" },
                                { label: L10n.texts.customHotkeysStatDefault, value: controller.defaultCount, icon: "star", tint: root.theme.secondaryText, key: "default" }
                            ]
                            delegate: Item {
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                implicitHeight: statColumn.implicitHeight
                                ColumnLayout {
                                    id: statColumn
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    spacing: 4
                                    AppIcon { Layout.alignment: Qt.AlignHCenter; name: modelData.icon; size: 24; color: modelData.tint }
                                    Text {
                                        objectName: "stat_" + modelData.key
                                        Layout.alignment: Qt.AlignHCenter
                                        text: String(modelData.value)
                                        font.pixelSize: 26
                                        font.bold: true
                                        color: modelData.tint
                                    }
                                    Text {
                                        Layout.alignment: Qt.AlignHCenter
                                        text: modelData.label
                                        font: root.theme.bodySmall
                                        color: root.theme.bodySmallColor
                                    }
                                }
                            }
                        }
                    }
                }
            }

            // Built-in hotkeys.
            GlossyCard {
                objectName: "defaultHotkeysCard"
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.preferredHeight: defaultsColumn.implicitHeight + 40
                ColumnLayout {
                    id: defaultsColumn
                    x: 20; y: 20
                    width: parent.width - 40
                    spacing: 10
                    RowLayout {
                        AppIcon { name: "star"; size: 22; color: root.theme.secondaryText }
                        Text { text: L10n.texts.customHotkeysDefaultSectionTitle; font: root.theme.titleMedium; color: root.theme.textColor }
                    }
                    Text {
                        text: L10n.texts.customHotkeysDefaultSectionSubtitle
                        font: root.theme.bodySmall
                        color: root.theme.bodySmallColor
                    }
                    Repeater {
                        model: controller.defaultTiles
                        delegate: RowLayout {
                            objectName: "defaultHotkeyTile"
                            Layout.fillWidth: true
                            spacing: 12
                            // No badge where the desktop binds no key: the command stands below.
                            ShortcutBadge {
                                objectName: "defaultHotkeyBadge"
                                visible: modelData.keyCombination.length > 0
                                label: modelData.keyCombination
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Text {
                                    Layout.fillWidth: true
                                    horizontalAlignment: Text.AlignLeft
                                    text: modelData.name
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font: root.theme.bodyLarge
                                    color: root.theme.textColor
                                }
                                Text {
                                    Layout.fillWidth: true
                                    horizontalAlignment: Text.AlignLeft
                                    visible: modelData.hasDescription
                                    text: modelData.description
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font: root.theme.bodySmall
                                    color: root.theme.bodySmallColor
                                }
                                HotkeyBindingNote {
                                    Layout.fillWidth: true
                                    command: modelData.command
                                    note: modelData.bindingNote
                                }
                            }
                            AppIcon { name: "lock"; size: 18; color: root.theme.onSurfaceVariant }
                        }
                    }
                }
            }

            // The user's hotkeys.
            GlossyCard {
                objectName: "customHotkeysCard"
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.preferredHeight: customColumn.implicitHeight + 40
                ColumnLayout {
                    id: customColumn
                    x: 20; y: 20
                    width: parent.width - 40
                    spacing: 10
                    RowLayout {
                        Layout.fillWidth: true
                        AppIcon { name: "keyboard"; size: 22; color: root.theme.primary }
                        Text {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            text: L10n.texts.customHotkeysYourSectionTitle
                            font: root.theme.titleMedium
                            color: root.theme.textColor
                        }
                        FilledButton {
                            objectName: "createNewButton"
                            text: L10n.texts.customHotkeysCreateNew
                            onClicked: root.openEditor(null)
                        }
                    }

                    // Empty state.
                    Rectangle {
                        objectName: "emptyState"
                        visible: controller.tiles.length === 0
                        Layout.fillWidth: true
                        Layout.preferredHeight: visible ? emptyColumn.implicitHeight + 48 : 0
                        radius: 12
                        color: "transparent"
                        border.color: root.theme.outline
                        ColumnLayout {
                            id: emptyColumn
                            anchors.centerIn: parent
                            width: parent.width - 48
                            spacing: 10
                            AppIcon { Layout.alignment: Qt.AlignHCenter; name: "keyboard"; size: 56; color: root.theme.outline }
                            Text {
                                Layout.alignment: Qt.AlignHCenter
                                text: L10n.texts.customHotkeysEmptyTitle
                                font: root.theme.titleMedium
                                color: root.theme.textColor
                            }
                            Text {
                                Layout.fillWidth: true
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                text: L10n.texts.customHotkeysEmptySubtitle
                                font: root.theme.bodyMedium
                                color: root.theme.bodySmallColor
                            }
                            FilledButton {
                                objectName: "createFirstButton"
                                Layout.alignment: Qt.AlignHCenter
                                text: L10n.texts.customHotkeysEmptyCta
                                onClicked: root.openEditor(null)
                            }
                        }
                    }

                    Repeater {
                        model: controller.tiles
                        delegate: Rectangle {
                            id: tile
                            objectName: "hotkeyTile_" + modelData.id
                            required property var modelData
                            Layout.fillWidth: true
                            Layout.preferredHeight: 64
                            radius: 10
                            color: "transparent"
                            border.color: modelData.active ? root.theme.primary : root.theme.outline
                            RowLayout {
                                anchors.fill: parent
                                anchors.margins: 8
                                spacing: 12
                                Rectangle {
                                    Layout.preferredWidth: 4
                                    Layout.fillHeight: true
                                    radius: 2
                                    color: tile.modelData.active ? root.theme.secondary : root.theme.outline
                                }
                                Rectangle {
                                    Layout.preferredWidth: Math.min(badgeText.implicitWidth + 16, 180)
                                    Layout.preferredHeight: 26
                                    radius: 6
                                    color: root.theme.alpha(tile.modelData.active ? root.theme.primary : root.theme.outline, 0.14)
                                    Text {
                                        id: badgeText
                                        objectName: "tileKeyCombination"
                                        anchors.centerIn: parent
                                        width: Math.min(implicitWidth, 164)
                                        elide: Text.ElideRight
                                        text: tile.modelData.keyCombination
                                        textFormat: Text.PlainText
                                        font.family: "monospace"
                                        color: tile.modelData.active ? root.theme.primary : root.theme.bodySmallColor
                                    }
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 2
                                    RowLayout {
                                        Layout.fillWidth: true
                                        Text {
                                            objectName: "tileName"
                                            Layout.fillWidth: true
                                            Layout.maximumWidth: implicitWidth
                                            text: tile.modelData.name
                                            textFormat: Text.PlainText
                                            elide: Text.ElideRight
                                            font: root.theme.bodyLarge
                                            color: root.theme.textColor
                                            opacity: tile.modelData.active ? 1 : 0.55
                                        }
                                        Rectangle {
                                            visible: tile.modelData.usage !== ""
                                            Layout.preferredWidth: usageText.implicitWidth + 12
                                            Layout.preferredHeight: 18
                                            radius: 9
                                            color: root.theme.alpha(root.theme.secondary, 0.16)
                                            Text {
                                                id: usageText
                                                objectName: "tileUsage"
                                                anchors.centerIn: parent
                                                text: tile.modelData.usage
                                                font: root.theme.labelSmall
                                                color: root.theme.secondaryText
                                            }
                                        }
                                        Item { Layout.fillWidth: true }
                                    }
                                    Text {
                                        Layout.fillWidth: true
                                        horizontalAlignment: Text.AlignLeft
                                        visible: tile.modelData.description !== ""
                                        text: tile.modelData.description
                                        textFormat: Text.PlainText
                                        maximumLineCount: 1
                                        elide: Text.ElideRight
                                        font: root.theme.bodySmall
                                        color: root.theme.bodySmallColor
                                    }
                                    HotkeyBindingNote {
                                        Layout.fillWidth: true
                                        command: tile.modelData.command
                                        note: tile.modelData.bindingNote
                                    }
                                }
                                ToolButton {
                                    objectName: "toggleButton"
                                    Accessible.name: ToolTip.text
                                    contentItem: AppIcon { name: tile.modelData.active ? "pause" : "play_arrow"; size: 20; color: root.theme.iconColor }
                                    ToolTip.visible: hovered
                                    ToolTip.text: tile.modelData.active ? L10n.texts.customHotkeysTooltipDeactivate : L10n.texts.customHotkeysTooltipActivate
                                    onClicked: controller.toggle(tile.modelData.id, tile.modelData.active)
                                }
                                ToolButton {
                                    objectName: "editButton"
                                    Accessible.name: ToolTip.text
                                    contentItem: AppIcon { name: "edit"; size: 20; color: root.theme.iconColor }
                                    ToolTip.visible: hovered
                                    ToolTip.text: L10n.texts.customHotkeysTooltipEdit
                                    onClicked: root.openEditor(tile.modelData.record)
                                }
                                ToolButton {
                                    objectName: "deleteButton"
                                    Accessible.name: ToolTip.text
                                    contentItem: AppIcon { name: "delete"; size: 20; color: root.theme.error }
                                    ToolTip.visible: hovered
                                    ToolTip.text: L10n.texts.customHotkeysTooltipDelete
                                    onClicked: {
                                        deleteDialog.hotkeyId = tile.modelData.id
                                        deleteDialog.hotkeyName = tile.modelData.record.name === null || tile.modelData.record.name === undefined ? "null" : String(tile.modelData.record.name)
                                        deleteDialog.open()
                                    }
                                }
                            }
                        }
                    }
                }
            }
            Item { Layout.preferredHeight: 24 }
        }
    }

    Dialog {
        id: deleteDialog
        objectName: "deleteDialog"
        property string hotkeyId
        property string hotkeyName
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(440, root.width - 48)
        modal: true
        Overlay.modal: ModalDim {}
        background: Rectangle { radius: 12; color: root.theme.surface }
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        title: "Delete Custom Hotkey"
        contentItem: Text {
            LayoutMirroring.enabled: L10n.layoutMirrored
            horizontalAlignment: Text.AlignLeft
            text: controller.deleteConfirmationText(deleteDialog.hotkeyName)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: root.theme.bodyMedium
            color: root.theme.textColor
        }
        footer: DialogButtonBox {
            LayoutMirroring.enabled: L10n.layoutMirrored
            LayoutMirroring.childrenInherit: true
            // The dialog's own surface, not the style's grey.
            background: Item {}
            Button {
                objectName: "deleteCancelButton"
                text: "Cancel"
                flat: true
                onClicked: deleteDialog.close()
            }
            Button {
                objectName: "deleteConfirmButton"
                text: "Delete"
                flat: true
                Material.foreground: root.theme.error
                onClicked: {
                    // The dialog closes before the request starts.
                    deleteDialog.close()
                    controller.remove(deleteDialog.hotkeyId)
                }
            }
        }
    }

    Loader {
        id: editorLoader
        property var record: null
        active: false
        sourceComponent: HotkeyEditorDialog {
            aiService: root.aiService
            titleBarBottom: root.header ? root.header.mapToItem(null, 0, root.header.height).y : 0
            record: editorLoader.record
            onFinished: (toast) => {
                editorLoader.active = false
                if (toast !== "") {
                    root.showMessage(toast)
                    controller.refresh()
                }
            }
        }
    }
}
