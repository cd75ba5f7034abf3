import QtQuick
import QtQuick.Controls

// The session shell's view: the navigator's stack, whose root page is the screen the shell chooses
// for the session.
Item {
    id: root
    readonly property var app: appHost.app
    readonly property var shell: app ? app.shell : null
    readonly property var navigator: app ? app.navigator : null

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: homeComponent
        onDepthChanged: if (root.navigator) root.navigator.reportDepth(depth)
        Component.onCompleted: if (root.navigator) root.navigator.attach(true)
        Component.onDestruction: if (root.navigator) root.navigator.attach(false)
    }

    Component {
        id: homeComponent
        Loader {
            property string routeName: "/"
            source: root.shell && root.shell.screen !== "NetworkIssuePage" ? root.shell.screenView : ""
            sourceComponent: root.shell && root.shell.screen === "NetworkIssuePage" ? networkIssue : undefined
            onLoaded: {
                if (item && item.screenName !== undefined) item.screenName = root.shell.screen
                if (item && item.email !== undefined) item.email = root.shell.userEmail
            }
        }
    }

    Component {
        id: networkIssue
        NetworkIssueHost {
            title: root.shell.networkIssueTitle
            message: root.shell.networkIssueMessage
            checking: root.shell.checkingServer
            onRetryRequested: root.shell.checkServerReachability()
        }
    }

    Connections {
        target: root.navigator
        function onPushRequested(view, properties, replace) {
            if (replace) stack.replace(view, properties)
            else stack.push(view, properties)
        }
        function onPopRequested(toRoot) {
            if (stack.depth <= 1) return
            if (toRoot) stack.pop(null)
            else stack.pop()
            root.navigator.reportPopped(stack.currentItem && stack.currentItem.routeName !== undefined ? stack.currentItem.routeName : "/")
        }
    }

    Component.onCompleted: if (root.app) root.app.shellShown()
}
