import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

// The details of one activity in a sheet from the bottom of the window: title, time, the request
// and the response as selectable text, each with its copy button. The caller decides the title
// (raw code or display name) and when a text counts as present (`hasRequest`, `hasResponse`), and
// performs the copy (`copyRequested`). A note under the title says more where the caller has it;
// the window's answer that could not be pasted shows its reason there, and no request.
Drawer {
    id: sheet
    objectName: "activityDetailsSheet"
    property string title
    property string time
    property string request
    property string response
    property string note
    property bool showRequest: true
    property bool hasRequest: false
    property bool hasResponse: false
    property bool layoutMirrored: false
    signal copyRequested(string text)
    readonly property AppTheme theme: Theme.current

    // Opens with a map of "title", "time", "request", "response", "hasRequest", "hasResponse", and
    // optionally "note" and "showRequest".
    function showDetails(details) {
        title = details.title || ""
        time = details.time || ""
        note = details.note || ""
        showRequest = details.showRequest !== false
        request = details.request || ""
        response = details.response || ""
        hasRequest = details.hasRequest === true
        hasResponse = details.hasResponse === true
        scroller.contentItem.contentY = 0
        open()
    }

    edge: Qt.BottomEdge
    modal: true
    Overlay.modal: ModalDim {}
    interactive: true
    width: parent ? parent.width : 600
    height: parent ? Math.min(parent.height * 0.8, Math.max(320, content.implicitHeight + 48)) : 480
    parent: Overlay.overlay

    background: Rectangle {
        color: sheet.theme.dialogBackground
        radius: 16
        border.color: sheet.theme.dialogBorder
        border.width: 1
        // Square bottom corners: the sheet sits on the window's edge.
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 16
            color: parent.color
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        LayoutMirroring.enabled: sheet.layoutMirrored
        LayoutMirroring.childrenInherit: true

        Rectangle {
            objectName: "dragHandle"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 10
            Layout.bottomMargin: 6
            width: 36
            height: 4
            radius: 2
            color: sheet.theme.alpha(sheet.theme.onSurfaceVariant, 0.4)
        }

        ScrollView {
            id: scroller
            objectName: "detailsScroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            clip: true

            ColumnLayout {
                id: content
                width: scroller.availableWidth
                spacing: 8

                Text {
                    objectName: "detailsTitle"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    text: sheet.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: sheet.theme.titleLarge
                    color: sheet.theme.dialogTitleColor
                }
                Text {
                    objectName: "detailsNote"
                    visible: sheet.note !== ""
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    text: sheet.note
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: sheet.theme.bodyMedium
                    color: sheet.theme.textColor
                }
                Text {
                    objectName: "detailsTime"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    visible: sheet.time !== ""
                    text: sheet.time
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: sheet.theme.bodySmall
                    color: sheet.theme.bodySmallColor
                }

                DetailsSection {
                    visible: sheet.showRequest
                    heading: "Request"
                    copyLabel: "Copy request"
                    name: "request"
                    body: sheet.request
                    present: sheet.hasRequest
                }
                DetailsSection {
                    heading: "Response"
                    copyLabel: "Copy response"
                    name: "response"
                    body: sheet.response
                    present: sheet.hasResponse
                }
                Item { implicitHeight: 16 }
            }
        }
    }

    // A header with its copy button, then the text in a full-width box ("—" when absent).
    component DetailsSection: ColumnLayout {
        id: section
        property string heading
        property string copyLabel
        property string name
        property string body
        property bool present
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        Layout.topMargin: 8
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: section.name + "Header"
                Layout.fillWidth: true
                text: section.heading
                textFormat: Text.PlainText
                font: sheet.theme.titleSmall
                color: sheet.theme.textColor
            }
            Button {
                id: copyButton
                objectName: "copy" + section.name.charAt(0).toUpperCase() + section.name.slice(1) + "Button"
                flat: true
                enabled: section.present
                text: section.copyLabel
                font.capitalization: Font.MixedCase
                icon.source: ""
                contentItem: RowLayout {
                    spacing: 6
                    opacity: copyButton.enabled ? 1 : 0.38
                    AppIcon {
                        name: "content_copy"
                        size: 16
                        color: sheet.theme.textButtonForeground
                    }
                    Text {
                        text: copyButton.text
                        textFormat: Text.PlainText
                        font: sheet.theme.textButtonText
                        color: sheet.theme.textButtonForeground
                    }
                }
                onClicked: sheet.copyRequested(section.body)
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: bodyText.implicitHeight + 24
            radius: 10
            color: sheet.theme.textFieldFill
            border.color: sheet.theme.textFieldBorder
            border.width: 1
            TextEdit {
                id: bodyText
                objectName: section.name + "Text"
                anchors.fill: parent
                anchors.margins: 12
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.PlainText
                horizontalAlignment: TextEdit.AlignLeft
                wrapMode: TextEdit.Wrap
                text: section.present ? section.body : "—"
                font: sheet.theme.bodyMedium
                color: sheet.theme.textColor
                selectionColor: sheet.theme.alpha(sheet.theme.primary, 0.3)
            }
        }
    }
}
