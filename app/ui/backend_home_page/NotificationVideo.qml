import QtQuick
import QtQuick.Controls
import QtMultimedia
import Scrivo.DesignSystem

// A video of the backend's notification, 16:9 under its poster; it starts only when asked.
Item {
    id: root
    property var part: ({})
    objectName: "notificationVideo"
    width: parent ? parent.width : 0
    height: width * 9 / 16 + 24
    Rectangle {
        id: frame
        y: 12
        width: parent.width
        height: parent.width * 9 / 16
        radius: 12
        clip: true
        color: "black"
        // The source is set at the first play: nothing is fetched before the user asks.
        MediaPlayer {
            id: player
            videoOutput: output
            audioOutput: AudioOutput {}
        }
        VideoOutput { id: output; anchors.fill: parent }
        Image {
            anchors.fill: parent
            visible: root.part.poster !== "" && player.playbackState === MediaPlayer.StoppedState
            source: root.part.poster
            fillMode: Image.PreserveAspectCrop
        }
        ToolButton {
            anchors.centerIn: parent
            contentItem: AppIcon {
                name: player.playbackState === MediaPlayer.PlayingState ? "pause" : "play_arrow"
                size: 36; color: "white"
            }
            onReleased: {
                if (player.playbackState === MediaPlayer.PlayingState) { player.pause(); return }
                if (String(player.source) === "") player.source = root.part.src
                player.play()
            }
        }
    }
}
