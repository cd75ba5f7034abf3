import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// The frame of the sign-in and account screens: the background, the title bar, and a centred,
// scrollable card. The services come from the program unless the screen is given its own.
FocusScope {
    id: root
    // What the navigator hands every page.
    property string screenName
    property string routeName
    property var routeArgument

    property AuthService auth: AppServices.auth
    property Navigator navigator: AppServices.navigator
    property SocialLogin social: AppServices.social

    property string title
    property string backName: "backButton"
    property real cardMaxWidth: 440
    property real narrowBelow: 520
    property real margin: 32
    property real titleBarHeight: 46
    default property alias content: column.data
    readonly property real cardWidth: width < narrowBelow ? width - 28 : Math.min(cardMaxWidth, width - 2 * margin)
    signal back()
    // The field that takes the keyboard when the page shows: at once, and again when the window's
    // stack makes the page current (a pushed page is made before it shows).
    property Item firstField: null
    function focusFirstField() { if (root.firstField) root.firstField.forceActiveFocus() }
    StackView.onActivated: root.focusFirstField()
    Component.onCompleted: root.focusFirstField()

    LayoutMirroring.enabled: L10n.layoutMirrored
    LayoutMirroring.childrenInherit: true

    AppSurfaceBackground {
        anchors.fill: parent
    }

    Flickable {
        id: flick
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: Math.max(height, card.height + 2 * root.margin)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Shown whenever the card is taller than the window, so that it is seen to scroll.
        ScrollBar.vertical: ScrollBar { policy: flick.contentHeight > flick.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }

        GlossyCard {
            id: card
            x: (flick.width - width) / 2
            y: Math.max(root.margin, (flick.height - height) / 2)
            width: root.cardWidth
            height: column.implicitHeight + 2 * root.margin
            ColumnLayout {
                id: column
                x: root.margin
                y: root.margin
                width: card.width - 2 * root.margin
                spacing: 12
            }
        }
    }

    // No backdrop blur: nothing scrolls under the bar, and a blur of the page's gradient is the same
    // gradient; its layers and shaders cost about 5 MB with software rendering.
    AuthTitleBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        height: root.titleBarHeight
        implicitHeight: root.titleBarHeight
        text: root.title
        backName: root.backName
        onBack: root.back()
    }

    // Keeps a focused field in view.
    function ensureVisible(item) {
        if (!item) return
        const p = item.mapToItem(flick.contentItem, 0, 0)
        if (p.y < flick.contentY) flick.contentY = Math.max(0, p.y - 12)
        else if (p.y + item.height > flick.contentY + flick.height)
            flick.contentY = Math.min(flick.contentHeight - flick.height, p.y + item.height - flick.height + 12)
    }
}
