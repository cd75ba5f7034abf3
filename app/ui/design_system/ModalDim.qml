import QtQuick
import Scrivo.DesignSystem

// The dim laid over the page behind a modal dialog, drawer or menu, set on each as `Overlay.modal`.
// The style's own dim is light grey in its dark theme and would turn a dark page milky.
Rectangle {
    color: Theme.current.modalDim
    Behavior on opacity { NumberAnimation { duration: 150 } }
}
