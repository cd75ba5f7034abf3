import QtQuick

// The few line icons of the shared components, drawn with rounded strokes.
Canvas {
    id: icon
    property string name: ""
    property color color: "black"
    property real size: 20
    implicitWidth: size
    implicitHeight: size
    onColorChanged: requestPaint()
    onNameChanged: requestPaint()
    onPaint: {
        const c = getContext("2d")
        const s = width / 24
        c.reset()
        c.strokeStyle = color
        c.fillStyle = color
        c.lineWidth = 2 * s
        c.lineCap = "round"
        c.lineJoin = "round"
        c.beginPath()
        switch (name) {
        case "remove":
            c.moveTo(6 * s, 12 * s); c.lineTo(18 * s, 12 * s); break
        case "crop_square":
            c.roundedRect(6 * s, 6 * s, 12 * s, 12 * s, 2 * s, 2 * s); break
        case "close":
            c.moveTo(6.5 * s, 6.5 * s); c.lineTo(17.5 * s, 17.5 * s)
            c.moveTo(17.5 * s, 6.5 * s); c.lineTo(6.5 * s, 17.5 * s); break
        case "refresh":
            c.arc(12 * s, 12 * s, 7 * s, -Math.PI * 0.25, Math.PI * 1.5, false)
            c.moveTo(19.5 * s, 3.5 * s); c.lineTo(19.5 * s, 8.5 * s); c.lineTo(14.5 * s, 8.5 * s); break
        case "wifi_off":
            for (const r of [13, 8.5, 4]) {
                c.moveTo(12 * s + Math.cos(-Math.PI * 0.75) * r * s, 19.5 * s + Math.sin(-Math.PI * 0.75) * r * s)
                c.arc(12 * s, 19.5 * s, r * s, -Math.PI * 0.75, -Math.PI * 0.25, false)
            }
            c.moveTo(4 * s, 4 * s); c.lineTo(20 * s, 20 * s); break
        case "bolt":
            c.moveTo(13 * s, 3 * s); c.lineTo(6 * s, 13 * s); c.lineTo(11.5 * s, 13 * s)
            c.lineTo(10.5 * s, 21 * s); c.lineTo(18 * s, 10.5 * s); c.lineTo(12.5 * s, 10.5 * s); c.closePath(); break
        case "mail":
            c.roundedRect(3.5 * s, 6 * s, 17 * s, 12 * s, 2 * s, 2 * s)
            c.moveTo(4.5 * s, 7.5 * s); c.lineTo(12 * s, 13 * s); c.lineTo(19.5 * s, 7.5 * s); break
        case "notes":
            c.moveTo(5 * s, 7 * s); c.lineTo(19 * s, 7 * s)
            c.moveTo(5 * s, 12 * s); c.lineTo(19 * s, 12 * s)
            c.moveTo(5 * s, 17 * s); c.lineTo(13 * s, 17 * s); break
        case "lightbulb":
            c.arc(12 * s, 10 * s, 6 * s, Math.PI * 0.75, Math.PI * 2.25, false)
            c.lineTo(14.5 * s, 17 * s); c.lineTo(9.5 * s, 17 * s); c.closePath()
            c.moveTo(10 * s, 20.5 * s); c.lineTo(14 * s, 20.5 * s); break
        }
        c.stroke()
    }
}
