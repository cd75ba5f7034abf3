import QtQuick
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

    // The two shadows, beneath the card only (so the card stays translucent).
    SoftGlow {
        x: 0; y: 10
        width: root.width; height: root.height
        glowRadius: (root.highlighted ? 22 : 16) / 2
        cornerRadius: 12 + glowRadius
        color: root.theme.alpha("#000000", root.dark ? 0.24 : 0.07)
        Behavior on glowRadius { NumberAnimation { duration: 160 } }
    }
    SoftGlow {
        x: 0; y: 2
        width: root.width; height: root.height
        glowRadius: 13
        cornerRadius: 12 + glowRadius
        color: root.theme.alpha(root.accent, root.dark ? 0.06 : 0.04)
    }
    // Backdrop blur, made only for a card with a backdrop (no screen gives one): from its own file,
    // so that the effects module and its shaders are loaded only then.
    Loader {
        anchors.fill: parent
        active: root.backdrop !== null
        source: "CardBackdropBlur.qml"
        onLoaded: item.backdrop = Qt.binding(() => root.backdrop)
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
