import QtQuick
import Scrivo.DesignSystem

// A 6 px dot that breathes between half and full opacity, 1800 ms each way, with a soft glow.
// Each step redraws the whole window, so the breath is sampled ten times a second (a 6 px dot
// shows no difference at the frame rate), and not at all while the window is hidden or minimised.
Item {
    id: root
    property color color
    property real level: 0.5
    implicitWidth: 6
    implicitHeight: 6

    Timer {
        id: breath
        readonly property int halfCycleMs: 1800
        property double startedAt: 0
        interval: 100
        repeat: true
        running: root.visible && root.Window.visibility !== Window.Hidden && root.Window.visibility !== Window.Minimized
        onRunningChanged: {
            if (!running) return
            startedAt = Date.now()
            root.level = 0.5
        }
        onTriggered: {
            const phase = ((Date.now() - startedAt) % (2 * halfCycleMs)) / halfCycleMs
            const x = phase <= 1 ? phase : 2 - phase
            // Easing.InOutQuad.
            const eased = x < 0.5 ? 2 * x * x : 1 - Math.pow(-2 * x + 2, 2) / 2
            root.level = 0.5 + 0.5 * eased
        }
    }
    // The glow's image is made once for the colour; the breath only changes its opacity.
    SoftGlow {
        anchors.fill: parent
        glowRadius: 2
        spread: 0.2
        cornerRadius: 5
        color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.5)
        opacity: root.level
    }
    Rectangle {
        anchors.fill: parent
        radius: 3
        color: Qt.rgba(root.color.r, root.color.g, root.color.b, root.level)
    }
}
