import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// The signed-in user's settings hub: grouped rows leading to the other settings screens, the
// automatic-paste block, the language choice, sign-out and the AI-content report. The state lives
// in `controller` (SettingsController).
Page {
    id: root
    objectName: "settingsPage"
    Accessible.name: L10n.texts.settingsTitle
    property string screenName
    property string routeName
    property var routeArgument
    readonly property alias controller: hub
    // Where rows push their routes and the back button pops (the window's navigator).
    property Navigator navigator: AppServices.navigator
    property MessageBars messageBars: null
    property bool languageKeepsFocus: false

    readonly property AppTheme theme: Theme.current
    Material.theme: theme.dark ? Material.Dark : Material.Light
    Material.accent: theme.primary

    SettingsController {
        id: hub
        auth: AppServices.auth
        locale: AppServices.locale
        keystrokes: AppServices.keystrokes
        l10n: L10n
        messageBars: AppServices.messageBars
        onResetRequested: (name) => { if (root.navigator) root.navigator.resetTo(name) }
    }

    background: AppSurfaceBackground {}

    header: AppTitleBar {
        objectName: "settingsTitleBar"
        height: 46
        leading: Component {
            ToolButton {
                objectName: "settingsBackButton"
                contentItem: AppIcon { name: "arrow_back"; color: root.theme.textColor }
                Accessible.name: L10n.texts.backButtonLabel
                onClicked: if (root.navigator) root.navigator.pop()
            }
        }
        title: Component {
            Text {
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                text: L10n.texts.settingsTitle
                textFormat: Text.PlainText
                font.weight: Font.Bold
                font.pixelSize: 16
                color: root.theme.textColor
                elide: Text.ElideRight
            }
        }
    }

    BusyIndicator {
        objectName: "settingsSpinner"
        anchors.centerIn: parent
        running: visible
        visible: !root.controller || root.controller.isLoading
    }

    ColumnLayout {
        anchors.fill: parent
        visible: root.controller && !root.controller.isLoading
        spacing: 0

        ListView {
            id: list
            objectName: "settingsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            // Every row exists, so Tab reaches the ones scrolled out of sight.
            cacheBuffer: 100000
            boundsBehavior: Flickable.DragAndOvershootBounds
            topMargin: 16
            bottomMargin: 16
            spacing: 20
            model: root.controller ? root.controller.sections : []
            delegate: ColumnLayout {
                id: sectionItem
                required property var modelData
                width: list.width
                spacing: 8
                Text {
                    objectName: "sectionLabel_" + sectionItem.modelData.key
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Layout.leftMargin: 24
                    text: sectionItem.modelData.label
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    font.weight: Font.Bold
                    font.letterSpacing: 1.2
                    color: root.theme.onSurfaceVariant
                }
                GlossyCard {
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    implicitHeight: rows.implicitHeight
                    ColumnLayout {
                        id: rows
                        width: parent.width
                        spacing: 0
                        Repeater {
                            model: sectionItem.modelData.rows
                            delegate: ColumnLayout {
                                id: rowItem
                                required property var modelData
                                required property int index
                                Layout.fillWidth: true
                                spacing: 0
                                Rectangle {
                                    visible: rowItem.index > 0
                                    Layout.fillWidth: true
                                    Layout.leftMargin: 52
                                    height: 1
                                    color: root.theme.alpha(root.theme.outline, 0.4)
                                }
                                Loader {
                                    Layout.fillWidth: true
                                    property var row: rowItem.modelData
                                    sourceComponent: row.kind === "nav" ? navTile
                                                   : row.kind === "automaticPaste" ? pasteTile
                                                   : row.kind === "language" ? languageTile
                                                   : row.kind === "info" ? infoTile : helpBlock
                                }
                            }
                        }
                    }
                }
            }
        }

        ColumnLayout {
            objectName: "settingsFooter"
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 12
            spacing: 2
            Text {
                objectName: "footerAppName"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: L10n.texts.appName
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: root.theme.textColor
            }
            Text {
                objectName: "footerVersion"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 5
                text: root.controller ? root.controller.footerVersionLine : ""
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: root.theme.onSurfaceVariant
            }
        }
    }

    // Whatever in the list the keyboard gives the focus to is scrolled into sight.
    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            const focused = root.Window.window ? root.Window.window.activeFocusItem : null
            for (let item = focused; item; item = item.parent)
                if (item === list.contentItem) { root.reveal(focused); return }
        }
    }
    function reveal(target) {
        const top = target.mapToItem(list.contentItem, 0, 0).y
        const viewTop = list.contentY + list.topMargin
        const viewBottom = list.contentY + list.height - list.bottomMargin
        if (top < viewTop) list.contentY = top - list.topMargin
        else if (top + target.height > viewBottom) list.contentY = top + target.height - list.height + list.bottomMargin
    }

    function activate(row) {
        if (row.action === "signOut") signOutQuestion.get().open()
        else if (row.action === "report") root.openReportDialog()
        else if (row.route && root.navigator) root.navigator.pushNamed(row.route)
    }

    Component {
        id: navTile
        ItemDelegate {
            objectName: "tile_" + (row.route ? row.route.substring(1) : row.action)
            width: parent ? parent.width : 0
            implicitHeight: 64
            // Rows take the keyboard like buttons: Tab reaches them, Space or Return opens them.
            focusPolicy: Qt.StrongFocus
            onClicked: root.activate(row)
            Accessible.name: row.title
            Accessible.description: row.subtitle
            Keys.onReturnPressed: root.activate(row)
            Keys.onEnterPressed: root.activate(row)
            readonly property color tint: row.tone === "error" || row.tone === "errorIcon" ? root.theme.error
                                        : row.tone === "secondary" ? root.theme.secondaryText : root.theme.primary
            contentItem: RowLayout {
                spacing: 12
                Rectangle {
                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    radius: 8
                    color: root.theme.alpha(tint, 0.12)
                    AppIcon { anchors.centerIn: parent; name: row.icon; size: 18; color: tint }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        Layout.fillWidth: true
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        text: row.title
                        textFormat: Text.PlainText
                        font.weight: Font.DemiBold
                        font.pixelSize: 14
                        color: row.tone === "error" ? root.theme.error : root.theme.textColor
                        elide: Text.ElideRight
                    }
                    Text {
                        Layout.fillWidth: true
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        text: row.subtitle
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: root.theme.onSurfaceVariant
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
                AppIcon { name: "chevron_right"; size: 20; color: root.theme.onSurfaceVariant }
            }
        }
    }

    Component {
        id: pasteTile
        MacOSAutomaticPasteSection {
            width: parent ? parent.width : 0
            section: root.controller ? root.controller.automaticPaste : null
            messageBars: root.messageBars
        }
    }

    Component {
        id: languageTile
        RowLayout {
            objectName: "languageRow"
            width: parent ? parent.width : 0
            spacing: 12
            Rectangle {
                Layout.leftMargin: 16
                Layout.topMargin: 14
                Layout.bottomMargin: 14
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                radius: 8
                color: root.theme.alpha(root.theme.primary, 0.12)
                AppIcon { anchors.centerIn: parent; name: row.icon; size: 18; color: root.theme.primary }
            }
            Text {
                Layout.fillWidth: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                text: row.title
                textFormat: Text.PlainText
                font.weight: Font.DemiBold
                font.pixelSize: 14
                color: root.theme.textColor
            }
            ComboBox {
                id: languageBox
                objectName: "languageDropdown"
                Accessible.description: row.title
                Layout.rightMargin: 12
                Layout.preferredWidth: 190
                model: root.controller ? root.controller.languages : []
                textRole: "label"
                valueRole: "code"
                currentIndex: {
                    const items = root.controller ? root.controller.languages : []
                    for (let i = 0; i < items.length; ++i)
                        if (items[i].code === root.controller.currentLanguage) return i
                    return 0
                }
                // The new language renders every row anew: the keyboard stays on the drop-down.
                onActivated: (index) => {
                    root.languageKeepsFocus = activeFocus
                    root.controller.chooseLanguage(model[index].code)
                }
                Component.onCompleted: if (root.languageKeepsFocus) Qt.callLater(() => {
                    root.languageKeepsFocus = false
                    languageBox.forceActiveFocus(Qt.TabFocusReason)
                })
            }
        }
    }

    Component {
        id: infoTile
        RowLayout {
            objectName: "infoAccountEmailRow"
            width: parent ? parent.width : 0
            Text {
                Layout.leftMargin: 16
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Layout.fillWidth: true
                // The row's height: a layout's own implicit height comes from its children.
                Layout.preferredHeight: 52
                verticalAlignment: Text.AlignVCenter
                text: row.title
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: root.theme.textColor
            }
            Text {
                objectName: "infoAccountEmailValue"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Layout.rightMargin: 16
                text: row.value
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: root.theme.onSurfaceVariant
            }
        }
    }

    Component {
        id: helpBlock
        ColumnLayout {
            width: parent ? parent.width : 0
            spacing: 4
            Text {
                Layout.topMargin: 12
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Layout.leftMargin: 16
                text: row.title
                textFormat: Text.PlainText
                font.weight: Font.Bold
                font.pixelSize: 14
                color: root.theme.textColor
            }
            Repeater {
                model: row.lines
                delegate: Text {
                    required property string modelData
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Layout.leftMargin: 24
                    Layout.rightMargin: 16
                    Layout.fillWidth: true
                    text: "\u2022  " + modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    color: root.theme.onSurfaceVariant
                }
            }
            Item { Layout.preferredHeight: 8 }
        }
    }

    PopupOnDemand {
        id: signOutQuestion
        host: root
        Dialog {
            id: signOutDialog
            objectName: "signOutDialog"
            anchors.centerIn: Overlay.overlay
            // The question wraps: the dialog's width cannot come from it.
            width: 400
            modal: true
            Overlay.modal: ModalDim {}
            // Takes the keyboard while open: Tab stays inside, Escape closes.
            focus: true
            closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
            title: L10n.texts.signOutDialogTitle
            header: DialogTitle { text: signOutDialog.title }
            background: Rectangle { color: root.theme.surface; radius: 12; border.color: root.theme.alpha(root.theme.outline, 0.5) }
            property bool confirmed: false
            onAboutToShow: confirmed = false
            onClosed: if (root.controller) root.controller.signOutDialogClosed(confirmed)
            contentItem: Text {
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                text: L10n.texts.signOutDialogMessage
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: root.theme.textColor
            }
            footer: DialogButtonBox {
                background: Item {}
                Button {
                    objectName: "signOutCancel"
                    text: L10n.texts.cancel
                    flat: true
                    onClicked: signOutDialog.close()
                }
                Button {
                    objectName: "signOutConfirm"
                    text: L10n.texts.signOutDialogConfirm
                    flat: true
                    Material.foreground: root.theme.error
                    onClicked: { signOutDialog.confirmed = true; signOutDialog.close() }
                }
            }
        }
    }

    function openReportDialog() {
        if (!root.controller) return
        const dialog = reportDialogComponent.createObject(root, {controller: root.controller.newReportDialog()}) as AiContentReportDialog
        dialog.open()
    }

    Component {
        id: reportDialogComponent
        AiContentReportDialog {}
    }
}
