import QtQuick
import QtQuick.Controls
import Scrivo
import Scrivo.DesignSystem

// The session shell's view: the navigator's stack. Its route "/" is the root page, which shows the
// screen the shell chooses for the session.
Item {
    id: root
    required property ScrivoApp app
    readonly property SessionShell shell: app.shell
    readonly property Navigator navigator: app.navigator

    // Any page may sit on the stack; a page of a route declares `routeName`.
    function routeNameOf(page) {
        return page && page["routeName"] !== undefined ? page["routeName"] : ""
    }
    function routeNames() {
        const names = []
        for (let i = 0; i < stack.depth; ++i) names.push(routeNameOf(stack.get(i, StackView.DontLoad)))
        return names
    }
    function reportStack() {
        root.navigator.reportDepth(stack.depth)
        root.navigator.reportStack(routeNames())
    }
    // The root route's page is the shell's own; every other route is the navigator's view.
    function pageOf(view, properties) {
        return properties.routeName === "/" ? rootPage : view
    }

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: rootPage
        onDepthChanged: root.reportStack()
        onCurrentItemChanged: root.reportStack()
        Component.onCompleted: root.navigator.attach(true)
        Component.onDestruction: root.navigator.attach(false)
    }

    // After the stack, so that its bars show over every page.
    MessageBarHost {
        objectName: "messageBarHost"
        anchors.fill: parent
        z: 1
        bars: root.app.messageBars
    }

    // Social sign-in failures, as bars over any page.
    OauthErrorSnackbarHost {
        anchors.fill: parent
        z: 2
    }

    // An answer that could not be pasted (a Wayland session), over any page with its copy action: a
    // copy from this focused window reaches the other programs. Its texts follow the language.
    PopupOnDemand {
        id: unpastedSheet
        host: root
        ActivityDetailsSheet {
            readonly property UnpastedAnswer answer: root.app.unpastedAnswer
            objectName: "unpastedAnswerSheet"
            layoutMirrored: L10n.layoutMirrored
            title: L10n.texts.unpastedAnswerTitle
            note: answer.reasonKey !== "" ? L10n.texts[answer.reasonKey] : ""
            time: answer.detail
            showRequest: false
            response: answer.text
            hasResponse: answer.text !== ""
            onCopyRequested: answer.copy()
            // After its exit: the text stays on the sheet until it has gone.
            onClosed: answer.dismiss()
        }
    }
    Connections {
        target: root.app.unpastedAnswer
        function onChanged() {
            if (root.app.unpastedAnswer.shown) unpastedSheet.get().open()
        }
    }

    Component {
        id: rootPage
        RootPage { shell: root.shell }
    }

    Connections {
        target: root.navigator
        // A screen's view makes its own controller from AppServices; it takes only the navigator's
        // properties.
        function onPushRequested(view, properties, replace) {
            if (replace) stack.replace(root.pageOf(view, properties), properties)
            else stack.push(root.pageOf(view, properties), properties)
        }
        function onResetRequested(view, properties) {
            stack.replace(null, root.pageOf(view, properties), properties)
        }
        function onPopRequested(toRoot) {
            if (stack.depth <= 1) return
            if (toRoot) stack.pop(null)
            else stack.pop()
            root.navigator.reportPopped(root.routeNameOf(stack.currentItem) || "/")
        }
    }

    Component.onCompleted: {
        reportStack()
        root.app.shellShown()
    }
}
