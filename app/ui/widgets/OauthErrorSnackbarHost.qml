import QtQuick
import Scrivo
import Scrivo.DesignSystem

// Wraps a route's content and shows the social sign-in service's error texts over it, on the
// window's message bars.
Item {
    id: root
    property SocialLogin social: AppServices.social
    property MessageBars messageBars: AppServices.messageBars
    default property alias content: holder.data
    readonly property alias controller: controller

    OauthErrorSnackbarHostController {
        id: controller
        social: root.social
        messageBars: root.messageBars
    }
    Item {
        id: holder
        anchors.fill: parent
    }
}
