import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The main window. It shows the start-up error screen or the application root; a successful retry
// of the error screen swaps in the root without a new window.
ApplicationWindow {
    id: window
    width: 1000
    height: 700
    minimumWidth: 720
    minimumHeight: 520
    visible: false
    title: "Scrivo"

    readonly property var theme: appHost.theme ? appHost.theme.current : null
    Material.theme: appHost.theme && appHost.theme.dark ? Material.Dark : Material.Light
    Material.accent: theme ? theme.primary : Material.Blue
    color: theme ? theme.scaffoldBackground : "#ffffff"
    Behavior on color { ColorAnimation { duration: 200 } }

    Loader {
        anchors.fill: parent
        source: appHost.mode === "app" ? "ShellView.qml"
              : appHost.mode === "startupError" ? "StartupErrorView.qml" : ""
    }
}
