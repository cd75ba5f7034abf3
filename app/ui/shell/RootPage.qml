import QtQuick
import Scrivo

// The route "/": the screen the session shell chooses, chosen again on each of its changes. The
// screen's name and the signed-in user's e-mail reach the page by binding. A focus scope: the stack
// focuses its current page, and the chosen screen keeps the field it focused, also when it was chosen
// while another page lay above the root.
FocusScope {
    id: root
    required property SessionShell shell
    property string routeName: "/"

    function declares(page, name) {
        return page !== null && name in page
    }

    Loader {
        id: chosen
        anchors.fill: parent
        focus: true
        active: root.shell.screen !== "NetworkIssuePage"
        source: root.shell.screenView
        // A screen's own view takes what it declares of these; the placeholder takes both. Bound, so
        // that a change of user on the same screen shows the new address.
        onLoaded: {
            if (root.declares(item, "screenName")) item.screenName = Qt.binding(() => root.shell.screen)
            if (root.declares(item, "email")) item.email = Qt.binding(() => root.shell.userEmail)
        }
    }

    Loader {
        anchors.fill: parent
        active: root.shell.screen === "NetworkIssuePage"
        sourceComponent: NetworkIssueHost {
            title: root.shell.networkIssueTitle
            message: root.shell.networkIssueMessage
            checking: root.shell.checkingServer
            onRetryRequested: root.shell.checkServerReachability()
        }
    }
}
