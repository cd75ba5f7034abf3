import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// The automatic-paste block of the hub's Features card: the switch, the two permissions, the setup
// guide and the buttons, and the enable dialog. `section` is its MacOSAutomaticPasteController.
ColumnLayout {
    id: root
    objectName: "automaticPasteSection"
    property MacOSAutomaticPasteController section: null
    property MessageBars messageBars: null
    readonly property AppTheme theme: Theme.current
    // On Linux the session's needs replace the two macOS permissions, their guide and their panes.
    readonly property bool onLinux: section !== null && section.session.length > 0
    readonly property bool shown: section !== null && !section.isRefreshing && section.hasStatus
    spacing: 6
    Material.theme: theme.dark ? Material.Dark : Material.Light
    Material.accent: theme.primary

    Component.onCompleted: showDialogIfOpen()

    component PermissionRow: RowLayout {
        property string name
        property bool granted
        property string grantedText: L10n.texts.macOSAutomaticPasteStatusGranted
        property string requiredText: L10n.texts.macOSAutomaticPasteStatusRequired
        Layout.fillWidth: true
        Layout.leftMargin: 60
        Layout.rightMargin: 16
        spacing: 8
        AppIcon {
            name: parent.granted ? "check_circle" : "error"
            size: 18
            color: parent.granted ? root.theme.primary : root.theme.error
        }
        Text {
            Layout.fillWidth: true
            text: parent.name
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: root.theme.textColor
        }
        Text {
            text: parent.granted ? parent.grantedText : parent.requiredText
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: parent.granted ? root.theme.primary : root.theme.error
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 10
        Layout.leftMargin: 16
        Layout.rightMargin: 12
        spacing: 12
        Rectangle {
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            radius: 8
            color: root.theme.alpha(root.theme.primary, 0.12)
            // The Command key is macOS's own; Linux keyboards have none.
            AppIcon {
                objectName: "automaticPasteIcon"
                anchors.centerIn: parent
                name: root.onLinux ? "content_paste" : "keyboard_command_key"
                size: 18
                color: root.theme.primary
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: root.onLinux ? L10n.texts.linuxAutomaticPasteTitle : L10n.texts.macOSAutomaticPasteSettingsTitle
                textFormat: Text.PlainText
                font.weight: Font.DemiBold
                font.pixelSize: 14
                color: root.theme.textColor
                elide: Text.ElideRight
            }
            Text {
                Layout.fillWidth: true
                text: L10n.texts.macOSAutomaticPasteSettingsSubtitle
                textFormat: Text.PlainText
                font.pixelSize: 12
                wrapMode: Text.Wrap
                // Wrapped text takes the width it is given, or the row is laid out twice and the
                // switch stays where the first pass put it.
                Layout.preferredWidth: 0
                color: root.theme.onSurfaceVariant
            }
        }
        Switch {
            id: pasteSwitch
            objectName: "automaticPasteSwitch"
            Accessible.name: root.onLinux ? L10n.texts.linuxAutomaticPasteTitle : L10n.texts.macOSAutomaticPasteSettingsTitle
            Accessible.description: L10n.texts.macOSAutomaticPasteSettingsSubtitle
            checked: root.section ? root.section.enabled : false
            onToggled: {
                const wanted = checked
                // The switch shows the setting; the controller decides.
                checked = Qt.binding(() => root.section ? root.section.enabled : false)
                if (root.section) root.section.toggle(wanted)
            }
        }
    }

    ProgressBar {
        objectName: "automaticPasteProgress"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        indeterminate: true
        visible: root.section && root.section.isRefreshing
    }
    Text {
        objectName: "automaticPasteX11Ready"
        Layout.fillWidth: true
        Layout.leftMargin: 60
        Layout.rightMargin: 16
        visible: root.shown && root.section.session === "x11"
        text: L10n.texts.linuxAutomaticPasteX11Ready
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 13
        color: root.theme.textColor
    }
    Repeater {
        model: root.shown ? root.section.meansRows : []
        delegate: ColumnLayout {
            required property var modelData
            required property int index
            objectName: "automaticPasteMeansRow_" + index
            Layout.fillWidth: true
            spacing: 0
            PermissionRow {
                name: modelData.name
                granted: modelData.ok
                grantedText: modelData.state
                requiredText: modelData.state
            }
            Text {
                Layout.fillWidth: true
                Layout.leftMargin: 86
                Layout.rightMargin: 16
                visible: modelData.reason.length > 0
                text: modelData.reason
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 11
                color: root.theme.onSurfaceVariant
            }
        }
    }
    Repeater {
        model: root.shown ? root.section.nextSteps : []
        delegate: Text {
            required property string modelData
            Layout.fillWidth: true
            Layout.leftMargin: 60
            Layout.rightMargin: 16
            text: "\u2022  " + modelData
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: root.theme.onSurfaceVariant
        }
    }
    PermissionRow {
        objectName: "automaticPasteAccessibilityRow"
        visible: !root.onLinux && root.shown
        name: L10n.texts.macOSAutomaticPastePermissionAccessibility
        granted: root.section ? root.section.accessibilityGranted : false
    }
    PermissionRow {
        objectName: "automaticPasteInputMonitoringRow"
        visible: !root.onLinux && root.shown
        name: L10n.texts.macOSAutomaticPastePermissionInputMonitoring
        granted: root.section ? root.section.inputMonitoringGranted : false
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: root.onLinux ? 52 : 60
        Layout.rightMargin: 8
        Layout.bottomMargin: root.onLinux ? 8 : 0
        // On Linux the row holds the session's own step beside Refresh, under the steps it names.
        Button {
            objectName: "automaticPasteAskKeystrokes"
            visible: root.section !== null && root.section.canAskKeystrokes
            flat: true
            highlighted: true
            text: L10n.texts.linuxAutomaticPasteAskKeyboard
            onClicked: root.section.askKeystrokes()
        }
        Item {
            Layout.fillWidth: true
            visible: root.onLinux
        }
        Text {
            Layout.fillWidth: true
            // The macOS guide's title.
            visible: !root.onLinux
            text: L10n.texts.macOSAutomaticPasteGuideTitle
            textFormat: Text.PlainText
            font.weight: Font.Bold
            font.pixelSize: 13
            color: root.theme.textColor
        }
        Button {
            objectName: "automaticPasteRefresh"
            flat: true
            icon.source: ""
            enabled: root.section && !root.section.isRefreshing
            text: L10n.texts.macOSAutomaticPasteRefreshStatus
            onClicked: root.section.refresh()
        }
    }
    Repeater {
        model: root.section && !root.onLinux ? root.section.guideLines : []
        delegate: Text {
            required property string modelData
            Layout.fillWidth: true
            Layout.leftMargin: 60
            Layout.rightMargin: 16
            text: "\u2022  " + modelData
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: root.theme.onSurfaceVariant
        }
    }
    Flow {
        Layout.fillWidth: true
        Layout.leftMargin: 52
        Layout.rightMargin: 8
        Layout.bottomMargin: 8
        visible: !root.onLinux
        spacing: 4
        Button {
            objectName: "automaticPasteOpenAccessibility"
            visible: !root.onLinux
            flat: true
            text: L10n.texts.macOSAutomaticPasteOpenAccessibility
            onClicked: root.section.openAccessibility()
        }
        Button {
            objectName: "automaticPasteOpenInputMonitoring"
            visible: !root.onLinux
            flat: true
            text: L10n.texts.macOSAutomaticPasteOpenInputMonitoring
            onClicked: root.section.openInputMonitoring()
        }
        Button {
            objectName: "automaticPasteRequestPermissions"
            visible: !root.onLinux
            flat: true
            text: L10n.texts.macOSAutomaticPasteRequestPermissions
            onClicked: root.section.requestPermissions()
        }
    }

    // A section made anew while the controller's dialog is open (a language change rebuilds the hub)
    // shows that dialog again.
    function showDialogIfOpen() {
        if (root.section && root.section.dialogOpen && !enableDialog.visible) enableDialog.open()
    }
    onSectionChanged: showDialogIfOpen()
    Connections {
        target: root.section
        function onDialogChanged() { root.showDialogIfOpen() }
    }

    Dialog {
        id: enableDialog
        objectName: "automaticPasteEnableDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        Overlay.modal: ModalDim {}
        // Takes the keyboard while open: Tab stays inside, Escape closes.
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        title: L10n.texts.macOSAutomaticPasteDialogTitle
        header: DialogTitle { text: enableDialog.title }
        Material.theme: root.theme.dark ? Material.Dark : Material.Light
        Material.accent: root.theme.primary
        background: Rectangle { color: root.theme.surface; radius: 12; border.color: root.theme.alpha(root.theme.outline, 0.5) }
        property bool accepted: false
        onAboutToShow: accepted = false
        onClosed: if (root.section) root.section.enableDialogClosed(accepted)

        ScrollView {
            anchors.fill: parent
            implicitWidth: 520
            implicitHeight: Math.min(dialogColumn.implicitHeight, 420)
            clip: true
            ColumnLayout {
                id: dialogColumn
                width: 520
                spacing: 8
                Text {
                    Layout.fillWidth: true
                    text: L10n.texts.macOSAutomaticPasteDialogMessage
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: root.theme.textColor
                }
                PermissionRow {
                    objectName: "dialogAccessibilityRow"
                    Layout.leftMargin: 0
                    name: L10n.texts.macOSAutomaticPastePermissionAccessibility
                    granted: root.section ? root.section.dialogAccessibilityGranted : false
                }
                PermissionRow {
                    objectName: "dialogInputMonitoringRow"
                    Layout.leftMargin: 0
                    name: L10n.texts.macOSAutomaticPastePermissionInputMonitoring
                    granted: root.section ? root.section.dialogInputMonitoringGranted : false
                }
                Text {
                    text: L10n.texts.macOSAutomaticPasteGuideTitle
                    textFormat: Text.PlainText
                    font.weight: Font.Bold
                    color: root.theme.textColor
                }
                Repeater {
                    model: root.section ? root.section.guideLines : []
                    delegate: Text {
                        required property string modelData
                        Layout.fillWidth: true
                        text: modelData
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 12
                        color: root.theme.onSurfaceVariant
                    }
                }
            }
        }
        footer: Flow {
            spacing: 4
            padding: 8
            Button {
                objectName: "dialogNotNow"
                flat: true
                text: L10n.texts.macOSAutomaticPasteDialogNotNow
                onClicked: enableDialog.close()
            }
            Button {
                objectName: "dialogOpenAccessibility"
                flat: true
                text: L10n.texts.macOSAutomaticPasteOpenAccessibility
                onClicked: root.section.openAccessibility()
            }
            Button {
                objectName: "dialogOpenInputMonitoring"
                flat: true
                text: L10n.texts.macOSAutomaticPasteOpenInputMonitoring
                onClicked: root.section.openInputMonitoring()
            }
            Button {
                objectName: "dialogRequestPermissions"
                flat: true
                text: L10n.texts.macOSAutomaticPasteRequestPermissions
                onClicked: root.section.requestPermissionsInDialog()
            }
            FilledButton {
                objectName: "dialogEnable"
                enabled: root.section ? root.section.dialogCanEnable : false
                text: L10n.texts.macOSAutomaticPasteEnableWhenReady
                onClicked: { enableDialog.accepted = true; enableDialog.close() }
            }
        }
    }
}
