import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// The signed-in user's home page: title bar with greeting and status dot, the store prompts, and the
// quick-action card with the built-in and custom hotkey cards. All behaviour is the controller's.
Item {
    id: root
    objectName: "backendHomePage"
    // The services come from the program unless the page is given its own.
    property AuthService auth: AppServices.auth
    property LocaleService locale: AppServices.locale
    property TrayService tray: AppServices.tray
    property BackendAIService aiService: AppServices.aiService
    property BackendTextTransformerService transformer: AppServices.transformer
    property EmailReplySettingsService emailReply: AppServices.emailReply
    property KeystrokeSender keystrokes: AppServices.keystrokes
    property SoundService sounds: AppServices.sounds
    property MessageBars messageBars: AppServices.messageBars
    property HotkeyConflicts hotkeyConflicts: AppServices.hotkeyConflicts
    property Navigator navigator: AppServices.navigator
    // Made and started with the page; its end (with the page) ends its hooks into the tray, the
    // window and the hotkeys.
    readonly property alias controller: home
    readonly property AppTheme theme: Theme.current
    Material.theme: theme.dark ? Material.Dark : Material.Light

    function accent(name) {
        const dark = theme.dark
        switch (name) {
        case "primary": return theme.primary
        case "secondary": return theme.secondaryText
        case "error": return theme.error
        case "green": return dark ? "#81C784" : "#2E7D32"
        // The light amber is a deep one: #FF8F00 icons were hard to make out on their tint (1.9:1).
        case "amber": return dark ? "#FFD54F" : "#B45309"
        case "sky": return dark ? "#4FC3F7" : "#0277BD"
        }
        return theme.primary
    }
    function columnsFor(width) { return width < 420 ? 1 : (width < 680 ? 2 : 3) }
    function aspectFor(width) { return width < 420 ? 3.6 : (width < 680 ? 2.4 : 2.2) }

    // The back request hides the window to the tray and stays. A shortcut of the window, not a key
    // handler: nothing on the page need have the keyboard focus for the Back key to reach it.
    Shortcut {
        sequence: "Back"
        enabled: root.visible && root.controller !== null
        onActivated: root.controller.backRequested()
    }

    BackendHomePageController {
        id: home
        auth: root.auth
        locale: root.locale
        tray: root.tray
        aiService: root.aiService
        transformer: root.transformer
        emailReply: root.emailReply
        keystrokes: root.keystrokes
        sounds: root.sounds
        messageBars: root.messageBars
        hotkeyConflicts: root.hotkeyConflicts
        navigator: root.navigator
        l10n: L10n
    }

    // The background and the cards in one layer: the status dot breathes for as long as the page
    // shows, and each of its steps draws the window again; without the layer every card's shadows
    // and texts would be drawn again for it (in software GL most of the frame's cost).
    Item {
        id: body
        anchors.fill: parent
        layer.enabled: true

        AppSurfaceBackground { anchors.fill: parent }

        Flickable {
            id: scroller
            objectName: "homeScroll"
            anchors.fill: parent
            anchors.topMargin: header.height
            clip: true
            contentHeight: card.implicitHeight + 40
            ScrollBar.vertical: ScrollBar {}

            GlossyCard {
                id: card
                x: 20; y: 20
                width: scroller.width - 40
                implicitHeight: cardColumn.implicitHeight + 40
                padding: 20

                ColumnLayout {
                    id: cardColumn
                    width: parent.width
                    spacing: 16

                    RowLayout {
                        Layout.fillWidth: true
                        SectionHeader {
                            Layout.fillWidth: true
                            title: L10n.texts.quickActions
                            subtitle: L10n.texts.quickActionsSubtitle
                        }
                        Button {
                            objectName: "retryRegistrationButton"
                            visible: root.controller !== null && root.controller.showRetryButton
                            flat: false
                            font.capitalization: Font.MixedCase
                            text: L10n.texts.retryHotkeyRegistration
                            onReleased: root.controller.retryRegistration()
                        }
                        Button {
                            objectName: "openSettingsButton"
                            flat: true
                            font.capitalization: Font.MixedCase
                            text: L10n.texts.openSettings
                            onReleased: if (root.controller) root.controller.pushSettings()
                        }
                    }

                    // Where the desktop binds no keys for programs: how to bind the commands on the cards.
                    Text {
                        objectName: "commandRoadHint"
                        Layout.fillWidth: true
                        visible: text.length > 0
                        text: root.controller ? root.controller.commandRoadHint : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: root.theme.onSurface
                        font: root.theme.bodySmall
                    }

                    GridLayout {
                        id: builtinGrid
                        objectName: "builtinGrid"
                        Layout.fillWidth: true
                        columns: root.columnsFor(width)
                        columnSpacing: 12; rowSpacing: 12
                        Repeater {
                            model: root.controller ? root.controller.builtinCards : []
                            delegate: cardDelegate
                        }
                    }

                    Text {
                        objectName: "customSectionTitle"
                        visible: customRepeater.count > 0
                        text: L10n.texts.customHotkeysYourSectionTitle
                        textFormat: Text.PlainText
                        font.bold: true
                        color: root.theme.onSurface
                    }
                    GridLayout {
                        id: customGrid
                        objectName: "customGrid"
                        Layout.fillWidth: true
                        visible: customRepeater.count > 0
                        columns: root.columnsFor(width)
                        columnSpacing: 12; rowSpacing: 12
                        Repeater {
                            id: customRepeater
                            model: root.controller ? root.controller.customCards : []
                            delegate: cardDelegate
                        }
                    }
                }
            }
        }
    }

    ColumnLayout {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 0

        AppTitleBar {
            id: titleBar
            objectName: "homeTitleBar"
            Layout.fillWidth: true
            statusDot: root.controller ? root.controller.statusDot : null
            statusText: root.controller ? root.controller.status : ""
            closeHandler: function() { if (root.controller) root.controller.closeRequested() }
            leading: Component {
                RowLayout {
                    spacing: 8
                    Item { implicitWidth: 4 }
                    Rectangle {
                        objectName: "logoTile"
                        implicitWidth: 30; implicitHeight: 30; radius: 8
                        color: root.theme.alpha(root.theme.primary, 0.10)
                        border.width: 1
                        border.color: root.theme.alpha(root.theme.primary, 0.18)
                        Image {
                            objectName: "logoImage"
                            anchors.fill: parent
                            anchors.margins: 4
                            source: Theme.logo
                            sourceSize.width: 44
                            sourceSize.height: 44
                            fillMode: Image.PreserveAspectFit
                            smooth: true
                            mipmap: true
                        }
                    }
                    Text {
                        objectName: "appName"
                        text: L10n.texts.appName
                        textFormat: Text.PlainText
                        font.bold: true
                        color: root.theme.onSurface
                    }
                    Rectangle {
                        radius: height / 2
                        implicitHeight: 24
                        implicitWidth: Math.min(greeting.implicitWidth + 20, 260)
                        color: root.theme.alpha(root.theme.primary, 0.10)
                        Text {
                            id: greeting
                            objectName: "greeting"
                            anchors.fill: parent
                            anchors.leftMargin: 10; anchors.rightMargin: 10
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: root.controller ? L10n.texts.welcomeUser(root.controller.greetingName) : ""
                            color: root.theme.onSurface
                            font.pixelSize: 12
                        }
                    }
                }
            }
            actions: [
                Component {
                    ToolButton {
                        objectName: "titleSettingsButton"
                        Accessible.name: ToolTip.text
                        icon.name: ""
                        implicitWidth: 34; implicitHeight: 34
                        hoverEnabled: true
                        ToolTip.visible: hovered
                        ToolTip.delay: 500
                        ToolTip.text: L10n.texts.titleBarSettingsTooltip
                        contentItem: AppIcon { name: "settings"; size: 16; color: root.theme.onSurfaceVariant }
                        onReleased: if (root.controller) root.controller.pushSettings()
                    }
                },
                Component {
                    ToolButton {
                        objectName: "titleSignOutButton"
                        Accessible.name: ToolTip.text
                        implicitWidth: 34; implicitHeight: 34
                        hoverEnabled: true
                        ToolTip.visible: hovered
                        ToolTip.delay: 500
                        ToolTip.text: L10n.texts.titleBarSignOutTooltip
                        contentItem: AppIcon { name: "logout"; size: 16; color: root.theme.onSurfaceVariant }
                        onReleased: if (root.controller) root.controller.signOutRequested()
                    }
                }
            ]
        }

        StoreUpdateBanner {
            objectName: "storeUpdateBanner"
            Layout.fillWidth: true
            visible: root.controller !== null && root.controller.updates.storeBannerShown
            version: root.controller ? root.controller.updates.pendingVersion : ""
            onOpenStore: root.controller.updates.bannerOpenStore()
            onDismiss: root.controller.updates.bannerDismiss()
        }

    }

    // Measures the height of a tile whose description fills its two lines, at the current fonts.
    ModernActionTile {
        id: twoLineTile
        width: 120
        opacity: 0
        enabled: false
        icon: "keyboard"
        title: "M"
        description: "M M M M M M M M M M M M M M M M M M M M M M M M M M M M M M M M M M M M M M M M"
    }

    Component {
        id: cardDelegate
        Item {
            id: cardItem
            objectName: modelData.id !== undefined ? "customCard_" + index : "builtinCard_" + index
            readonly property real gridWidth: parent ? parent.width : 0
            readonly property int columns: root.columnsFor(gridWidth)
            Layout.fillWidth: true
            Layout.preferredWidth: (gridWidth - (columns - 1) * 12) / columns
            // The width's share, but never less than a tile with two lines of description needs, nor
            // than this tile needs with the command or note under its description.
            Layout.preferredHeight: Math.max(Layout.preferredWidth / root.aspectFor(gridWidth), twoLineTile.implicitHeight,
                                             tile.implicitHeight)
            scale: tap.pressed ? 0.955 : (tap.containsMouse ? 1.014 : 1.0)
            Behavior on scale { NumberAnimation { duration: tap.pressed ? 90 : 140; easing.type: tap.pressed ? Easing.InQuad : Easing.OutCubic } }
            // A card takes the keyboard like a button: Tab reaches it, Space or Return runs it.
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: modelData.title
            Accessible.description: modelData.description
            Accessible.onPressAction: run()
            Keys.onSpacePressed: run()
            Keys.onReturnPressed: run()
            Keys.onEnterPressed: run()
            function run() {
                if (!root.controller) return
                if (modelData.id !== undefined) root.controller.tapCustomCard(modelData.id)
                else root.controller.tapBuiltinCard(index)
            }
            ModernActionTile {
                id: tile
                anchors.fill: parent
                icon: modelData.icon
                title: modelData.title
                description: modelData.description
                shortcutLabel: modelData.shortcut
                command: modelData.command
                bindingNote: modelData.bindingNote
                accentColor: root.accent(modelData.accent)
            }
            Rectangle {
                objectName: cardItem.objectName + "_focus"
                anchors.fill: parent
                anchors.margins: -3
                radius: 15
                color: "transparent"
                border.width: 2
                border.color: root.theme.primary
                visible: cardItem.activeFocus
            }
            MouseArea {
                id: tap
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onReleased: (mouse) => { if (containsMouse) cardItem.run() }
            }
        }
    }

    MandatoryStoreUpdateOverlay {
        objectName: "mandatoryUpdateOverlay"
        anchors.fill: parent
        visible: root.controller !== null && root.controller.updates.mandatoryOverlayShown
        version: root.controller ? root.controller.updates.pendingVersion : ""
        notes: root.controller ? root.controller.updates.pendingNotes : null
        onOpenStore: root.controller.updates.overlayOpenStore()
    }

    // The controller's questions: sign-out, close, automatic paste, updates.
    Dialog {
        id: question
        objectName: "homeDialog"
        readonly property var request: root.controller ? root.controller.dialog : null
        readonly property bool asking: request !== null && request.open
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        Overlay.modal: ModalDim {}
        // The theme's surface, as every other dialog: on Material's own dark grey the accent's
        // Cancel reads at 4.2:1.
        background: Rectangle { color: root.theme.surface; radius: 12; border.color: root.theme.alpha(root.theme.outline, 0.5) }
        width: Math.min(440, root.width - 48)
        visible: asking
        closePolicy: asking && request.dismissible ? (Popup.CloseOnEscape | Popup.CloseOnPressOutside) : Popup.NoAutoClose
        title: asking ? request.title : ""
        header: DialogTitle { text: question.title }
        onRejected: if (asking) root.controller.answerDialog(false)
        onClosed: if (asking) root.controller.answerDialog(false)
        contentItem: Text {
            objectName: "homeDialogText"
            text: question.asking ? question.request.text : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: root.theme.onSurface
        }
        footer: DialogButtonBox {
            background: Item {}
            Button {
                objectName: "homeDialogNo"
                flat: true
                font.capitalization: Font.MixedCase
                text: question.asking ? question.request.no : ""
                onReleased: root.controller.answerDialog(false)
            }
            FilledToneButton {
                objectName: "homeDialogYes"
                destructive: question.asking && question.request.destructive
                text: question.asking ? question.request.yes : ""
                onReleased: root.controller.answerDialog(true)
            }
        }
    }

    NotificationDialog {
        objectName: "notificationDialog"
        controller: root.controller
    }
}
