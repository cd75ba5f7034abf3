import QtQuick
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// Minimise, maximise or restore, and close. Without a closeHandler, Close hides the window
// to the tray.
RowLayout {
    id: root
    property var closeHandler: null
    spacing: 0

    WinButton {
        objectName: "windowMinimizeButton"
        icon: "remove"
        tooltip: "Minimize"
        onTapped: WindowActions.minimize()
    }
    WinButton {
        objectName: "windowMaximizeButton"
        icon: "crop_square"
        tooltip: "Maximize / Restore"
        onTapped: WindowActions.toggleMaximize()
    }
    WinButton {
        objectName: "windowCloseButton"
        icon: "close"
        tooltip: "Close"
        isClose: true
        onTapped: root.closeHandler ? root.closeHandler() : WindowActions.closeWindow() // qmllint disable type
    }
    Item { implicitWidth: 4 }
}
