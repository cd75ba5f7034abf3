import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// Start at login and the tray switches (kept by the page only). State: StartupSettingsController.
Page {
    id: root
    objectName: "startupSettingsPage"
    Accessible.name: backBar.titleText
    property string screenName
    property string routeName
    property var routeArgument
    readonly property alias controller: startup
    readonly property AppTheme theme: Theme.current
    Material.theme: theme.dark ? Material.Dark : Material.Light
    Material.accent: theme.primary

    StartupSettingsController {
        id: startup
        messageBars: AppServices.messageBars
    }

    background: Rectangle {
        color: root.theme.scaffoldBackground
        border.width: 1
        border.color: root.theme.outline
    }

    header: SettingsBackBar {
        id: backBar
        height: 60
        titleText: "Startup & System Tray Settings"
        iconName: "launch"
        backObjectName: "startupBackButton"
    }

    component SwitchTile: RowLayout {
        id: tile
        property string title
        property string subtitle
        property alias checked: tileSwitch.checked
        property alias switchObjectName: tileSwitch.objectName
        signal toggled(bool value)
        Layout.fillWidth: true
        spacing: 12
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text { Layout.fillWidth: true; text: tile.title; textFormat: Text.PlainText; font.weight: Font.Bold; font.pixelSize: 14; color: root.theme.textColor }
            // Wrapped text takes the width it is given: its width may not come from the text, or the
            // row is laid out twice and the switch stays where the first pass put it.
            Text { text: tile.subtitle; textFormat: Text.PlainText; font.pixelSize: 12; color: root.theme.onSurfaceVariant; wrapMode: Text.Wrap; Layout.fillWidth: true; Layout.preferredWidth: 0 }
        }
        Switch {
            id: tileSwitch
            Layout.alignment: Qt.AlignVCenter
            onToggled: tile.toggled(checked)
            Accessible.name: tile.title
            Accessible.description: tile.subtitle
        }
    }

    BusyIndicator {
        objectName: "startupSpinner"
        anchors.centerIn: parent
        visible: root.controller && root.controller.isLoading
        running: visible
    }

    ScrollView {
        anchors.fill: parent
        visible: root.controller && !root.controller.isLoading
        contentWidth: availableWidth
        ColumnLayout {
            width: parent.width
            spacing: 24
            GlossyCard {
                Layout.fillWidth: true
                Layout.topMargin: 16
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                padding: 16
                ColumnLayout {
                    width: parent.width
                    spacing: 12
                    RowLayout {
                        AppIcon { name: "power_settings_new"; color: root.theme.primary }
                        Text { text: "System Startup"; textFormat: Text.PlainText; font.weight: Font.Bold; font.pixelSize: 16; color: root.theme.textColor }
                    }
                    SwitchTile {
                        switchObjectName: "startWithLoginSwitch"
                        title: "Start at login"
                        subtitle: "Automatically start Scrivo when you log in"
                        checked: root.controller ? root.controller.autoStartEnabled : false
                        onToggled: (value) => {
                            checked = Qt.binding(() => root.controller ? root.controller.autoStartEnabled : false)
                            root.controller.toggleAutoStart(value)
                        }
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
                    RowLayout {
                        AppIcon { name: "web_asset"; color: root.theme.primary }
                        Text { text: "System Tray"; textFormat: Text.PlainText; font.weight: Font.Bold; font.pixelSize: 16; color: root.theme.textColor }
                    }
                    SwitchTile {
                        switchObjectName: "minimizeToTraySwitch"
                        title: "Minimize to Tray"
                        subtitle: "Hide window to system tray when minimized"
                        checked: root.controller ? root.controller.minimizeToTray : true
                        onToggled: (value) => root.controller.minimizeToTray = value
                    }
                    SwitchTile {
                        switchObjectName: "startMinimizedSwitch"
                        title: "Start Minimized"
                        subtitle: "Start the application minimized to tray"
                        checked: root.controller ? root.controller.startMinimized : false
                        onToggled: (value) => root.controller.startMinimized = value
                    }
                    Rectangle {
                        objectName: "trayFeaturesInfo"
                        Layout.fillWidth: true
                        radius: 8
                        color: root.theme.alpha(root.theme.primary, 0.08)
                        implicitHeight: info.implicitHeight + 24
                        ColumnLayout {
                            id: info
                            anchors.fill: parent
                            anchors.margins: 12
                            spacing: 4
                            Text { text: "Tray Features"; textFormat: Text.PlainText; font.weight: Font.Bold; color: root.theme.textColor }
                            Repeater {
                                model: ["Right-click tray icon for quick access", "Execute hotkey actions from tray menu",
                                        "Access settings without opening main window", "Exit application completely"]
                                delegate: Text {
                                    required property string modelData
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: text
                                    text: "\u2022 " + modelData
                                    textFormat: Text.PlainText
                                    font.pixelSize: 12
                                    color: root.theme.onSurfaceVariant
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
