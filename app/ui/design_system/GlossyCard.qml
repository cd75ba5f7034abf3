import QtQuick
import Qt5Compat.GraphicalEffects
import Scrivo.DesignSystem

// A translucent card with two soft shadows. When `backdrop` names the item behind the card, what
// lies behind is blurred inside the card's rounded shape.
Item {
    id: root
    default property alias content: contentArea.data
    property real padding: 0
    property color accentColor: "transparent"   // transparent: the theme's primary
    property bool highlighted: false
    property Item backdrop: null

    readonly property AppTheme theme: Theme.current
    readonly property color accent: accentColor.a > 0 ? accentColor : theme.primary
    readonly property bool dark: theme.dark

    implicitWidth: contentArea.childrenRect.width + 2 * padding
    implicitHeight: contentArea.childrenRect.height + 2 * padding

    Rectangle {
        id: shape
        anchors.fill: parent
        radius: 12
        color: "black"
        visible: false
    }
    // The two shadows (drawn beneath the card only, so the card stays translucent), drawn once and
    // kept: a frame asked for by something else on the window then does not compute them again.
    RectangularGlow {
        x: 0; y: 10
        width: root.width; height: root.height
        glowRadius: (root.highlighted ? 22 : 16) / 2
        spread: 0
        cornerRadius: 12 + glowRadius
        color: root.theme.alpha("#000000", root.dark ? 0.24 : 0.07)
        cached: true
        Behavior on glowRadius { NumberAnimation { duration: 160 } }
    }
    RectangularGlow {
        x: 0; y: 2
        width: root.width; height: root.height
        glowRadius: 13
        spread: 0
        cornerRadius: 12 + glowRadius
        color: root.theme.alpha(root.accent, root.dark ? 0.06 : 0.04)
        cached: true
    }
    // Backdrop blur: a copy of the item behind, blurred and clipped to the card. Made only for a card
    // with a backdrop: most cards have none, and every screen makes several cards.
    Loader {
        anchors.fill: parent
        active: root.backdrop !== null
        sourceComponent: Item {
            layer.enabled: true
            layer.effect: OpacityMask { maskSource: shape }
            layer.smooth: true
            ShaderEffectSource {
                id: behind
                anchors.fill: parent
                sourceItem: root.backdrop
                live: true
                hideSource: false
                visible: false
                sourceRect: root.backdrop ? root.mapToItem(root.backdrop, 0, 0, root.width, root.height) : Qt.rect(0, 0, 0, 0)
            }
            GaussianBlur {
                anchors.fill: parent
                source: behind
                deviation: 18
                radius: 36
                samples: 73
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 12
        color: Theme.current.alpha(root.theme.surface, root.dark ? 0.74 : 0.86)
        border.width: 1
        border.color: Theme.current.alpha(root.accent, root.highlighted ? 0.2 : 0.1)
        Behavior on color { ColorAnimation { duration: 160 } }
        Behavior on border.color { ColorAnimation { duration: 160 } }
    }
    Item {
        id: contentArea
        anchors.fill: parent
        anchors.margins: root.padding
    }
}
