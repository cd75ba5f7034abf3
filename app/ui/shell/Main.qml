import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Scrivo
import Scrivo.DesignSystem

// The main window. It shows the start-up error screen or the application root; a successful retry
// of the error screen swaps in the root without a new window. Arabic mirrors the whole window.
// It has no system frame: the views draw the title bar and window buttons, the title bar moves the
// window and the edges resize it, both through the window manager.
ApplicationWindow {
    id: window
    required property AppHost host

    width: 1000
    height: 700
    minimumWidth: 720
    minimumHeight: 520
    visible: false
    title: "Scrivo"
    flags: Qt.Window | Qt.FramelessWindowHint

    readonly property AppTheme theme: Theme.current
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: theme.primary
    color: theme.scaffoldBackground
    Behavior on color { ColorAnimation { duration: 200 } }
    // Button texts show as written: the Material style upper-cases them, and every control and popup
    // of the window inherits this.
    font.capitalization: Font.MixedCase

    Item {
        objectName: "windowContent"
        anchors.fill: parent
        LayoutMirroring.enabled: L10n.layoutMirrored
        LayoutMirroring.childrenInherit: true

        Loader {
            anchors.fill: parent
            active: window.host.mode === "app"
            sourceComponent: ShellView { app: window.host.app }
        }
        Loader {
            anchors.fill: parent
            active: window.host.mode === "startupError"
            sourceComponent: StartupErrorView { controller: window.host.startupError }
        }
    }
    WindowEdges {
        objectName: "windowEdges"
        anchors.fill: parent
        window: window
        visible: window.visibility !== Window.Maximized && window.visibility !== Window.FullScreen
    }
}
