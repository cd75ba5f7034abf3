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
        // The player and its outputs are made at the first play: twenty of them cost the interface
        // thread most of a second, and nothing is fetched before the user asks.
        property int playbackState: MediaPlayer.StoppedState
        signal toggled()
        Loader {
            id: playback
            anchors.fill: parent
            active: false
            sourceComponent: Item {
                MediaPlayer {
                    id: player
                    videoOutput: output
                    audioOutput: AudioOutput {}
                    source: root.part.src
                    onPlaybackStateChanged: frame.playbackState = playbackState
                    Component.onCompleted: play()
                }
                VideoOutput { id: output; anchors.fill: parent }
                Connections {
                    target: frame
                    function onToggled() {
                        if (player.playbackState === MediaPlayer.PlayingState) player.pause()
                        else player.play()
                    }
                }
            }
        }
        Image {
            anchors.fill: parent
            visible: root.part.poster !== "" && frame.playbackState === MediaPlayer.StoppedState
            source: root.part.poster
            fillMode: Image.PreserveAspectCrop
        }
        ToolButton {
            anchors.centerIn: parent
            contentItem: AppIcon {
                name: frame.playbackState === MediaPlayer.PlayingState ? "pause" : "play_arrow"
                size: 36; color: "white"
            }
            onReleased: {
                if (playback.active) frame.toggled()
                else playback.active = true
            }
        }
    }
}
