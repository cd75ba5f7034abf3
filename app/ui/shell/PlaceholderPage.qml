import QtQuick
import QtQuick.Controls
import Scrivo

// Stands for a screen whose own view is not in the library yet: shows the screen's name and, where
// the screen has one, the signed-in user's e-mail.
Page {
    id: page
    property string screenName
    property string routeName
    property var routeArgument
    property string email

    Column {
        anchors.centerIn: parent
        spacing: 8
        Label {
            objectName: "placeholderScreenName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.screenName
            textFormat: Text.PlainText
            font.pixelSize: 28
        }
        Label {
            objectName: "placeholderEmail"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: page.email !== ""
            text: page.email
            textFormat: Text.PlainText
            font.pixelSize: 16
        }
    }
}
