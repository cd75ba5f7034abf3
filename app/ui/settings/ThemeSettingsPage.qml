import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// The theme mode: three cards (the current one raised, with a check) and an inert preview.
// State: ThemeSettingsController.
Page {
    id: root
    objectName: "themeSettingsPage"
    property string screenName
    property string routeName
    property var routeArgument
    readonly property alias controller: themes
    readonly property AppTheme theme: Theme.current
    Material.theme: theme.dark ? Material.Dark : Material.Light
    Material.accent: theme.primary
    readonly property bool loading: !controller || controller.isLoading

    ThemeSettingsController {
        id: themes
        theme: AppServices.theme
    }

    background: Rectangle { color: root.theme.scaffoldBackground }

    header: SettingsBackBar {
        visible: !root.loading
        height: root.loading ? 0 : 46
        titleText: "Theme Settings"
        backObjectName: "themeBackButton"
    }

    BusyIndicator {
        objectName: "themeSpinner"
        anchors.centerIn: parent
        visible: root.loading
        running: visible
    }

    component SectionTitle: RowLayout {
        property string icon
        property string text
        spacing: 8
        AppIcon { name: parent.icon; color: root.theme.primary }
        Text { text: parent.text; textFormat: Text.PlainText; font.weight: Font.Bold; font.pixelSize: 16; color: root.theme.primary }
    }

    ScrollView {
        anchors.fill: parent
        visible: !root.loading
        contentWidth: availableWidth
        ColumnLayout {
            width: parent.width
            spacing: 12
            SectionTitle { Layout.topMargin: 16; Layout.leftMargin: 16; icon: "palette"; text: "Theme Mode" }
            Repeater {
                model: [
                    {label: "Light", description: "Use light theme", icon: "light_mode", tone: "tertiary"},
                    {label: "Dark", description: "Use dark theme", icon: "dark_mode", tone: "primary"},
                    {label: "System", description: "Follow system theme", icon: "brightness_auto", tone: "muted"}
                ]
                delegate: GlossyCard {
                    id: card
                    required property var modelData
                    readonly property bool selected: root.controller && root.controller.selectedLabel === modelData.label
                    objectName: "themeCard_" + modelData.label
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    implicitHeight: 68
                    highlighted: selected
                    // A card takes the keyboard like a button: Tab reaches it, Space or Return chooses it.
                    activeFocusOnTab: true
                    Keys.onSpacePressed: root.controller.choose(card.modelData.label)
                    Keys.onReturnPressed: root.controller.choose(card.modelData.label)
                    Keys.onEnterPressed: root.controller.choose(card.modelData.label)
                    Rectangle {
                        objectName: "themeCardFocus_" + card.modelData.label
                        anchors.fill: parent
                        radius: 12
                        color: "transparent"
                        border.width: 2
                        border.color: root.theme.primary
                        visible: card.activeFocus
                    }
                    MouseArea {
                        objectName: "themeCardTap_" + card.modelData.label
                        width: card.width
                        height: card.height
                        onClicked: root.controller.choose(card.modelData.label)
                    }
                    RowLayout {
                        x: 16
                        width: card.width - 32
                        height: card.height
                        spacing: 16
                        AppIcon {
                            name: card.modelData.icon
                            size: 26
                            color: card.modelData.tone === "tertiary" ? root.theme.secondary
                                 : card.modelData.tone === "primary" ? root.theme.primary : root.theme.onSurfaceVariant
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Text { Layout.fillWidth: true; text: card.modelData.label; textFormat: Text.PlainText; font.weight: Font.Bold; font.pixelSize: 15; color: root.theme.textColor }
                            Text { Layout.fillWidth: true; text: card.modelData.description; textFormat: Text.PlainText; font.pixelSize: 12; color: root.theme.onSurfaceVariant }
                        }
                        AppIcon { objectName: "themeCardCheck_" + card.modelData.label; visible: card.selected; name: "check_circle"; color: root.theme.primary }
                    }
                }
            }
            SectionTitle { Layout.topMargin: 32; Layout.leftMargin: 16; icon: "visibility"; text: "Preview" }
            GlossyCard {
                objectName: "themePreviewCard"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 16
                padding: 16
                ColumnLayout {
                    width: parent.width
                    spacing: 12
                    Text { text: "Current Theme Preview"; textFormat: Text.PlainText; font.weight: Font.Bold; font.pixelSize: 15; color: root.theme.textColor }
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: sample.implicitHeight + 32
                        radius: 8
                        color: "transparent"
                        border.color: root.theme.outline
                        ColumnLayout {
                            id: sample
                            anchors.fill: parent
                            anchors.margins: 16
                            spacing: 8
                            Text { text: "Sample Title"; textFormat: Text.PlainText; font.weight: Font.Bold; font.pixelSize: 16; color: root.theme.textColor }
                            Text { Layout.fillWidth: true; text: "This is how your app will look with the selected theme mode."; textFormat: Text.PlainText; wrapMode: Text.Wrap; color: root.theme.onSurfaceVariant }
                            RowLayout {
                                // The preview does nothing: the keyboard passes it by.
                                FilledToneButton { objectName: "previewButton"; text: "Button"; focusPolicy: Qt.NoFocus; hoverEnabled: false }
                                Button { objectName: "previewOutlineButton"; text: "Outline"; flat: true; focusPolicy: Qt.NoFocus; hoverEnabled: false }
                            }
                        }
                    }
                    Text {
                        objectName: "themeModeLine"
                        text: "Mode: " + (root.controller ? root.controller.selectedLabel : "System")
                        textFormat: Text.PlainText
                        color: root.theme.onSurfaceVariant
                    }
                }
            }
        }
    }
}
