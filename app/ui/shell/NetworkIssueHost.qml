import QtQuick
import Scrivo

// Shows the shared network-issue page with the caller's texts and busy flag, and reports presses of
// its retry controls.
Item {
    id: root
    property string title
    property string message
    property bool checking: false
    signal retryRequested()

    NetworkIssuePage {
        anchors.fill: parent
        title: root.title
        message: root.message
        isChecking: root.checking
        onRetry: root.retryRequested()
    }
}
