import QtQuick
import QtQuick.Controls

// Stands for a screen whose own view is not in the library yet: shows the screen's name.
Page {
    property string screenName
    property string routeName
    property var routeArgument
    property string email

    Label {
        anchors.centerIn: parent
        text: screenName
        font.pixelSize: 28
    }
}
