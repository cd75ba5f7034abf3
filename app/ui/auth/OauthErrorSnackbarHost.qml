import QtQuick
import Scrivo
import Scrivo.Auth

// Wraps a route's content and shows the social sign-in service's error texts as bars over it.
Item {
    id: root
    property SocialLogin social: AppServices.social
    default property alias content: holder.data
    readonly property alias controller: controller

    OauthErrorBarHostController {
        id: controller
        social: root.social
    }
    Item {
        id: holder
        anchors.fill: parent
    }
    MessageBar {
        objectName: "oauthErrorBar"
        queue: controller.bars
        anchors.left: parent.left
        anchors.right: parent.right
    }
    // Subscribes after its first frame.
    Connections {
        id: firstFrame
        target: root.Window.window
        function onFrameSwapped() {
            firstFrame.enabled = false
            controller.attach()
        }
    }
}
