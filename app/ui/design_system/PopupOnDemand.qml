import QtQuick

// A popup made the first time it is asked for, as a child of `host`: a screen's first frame then does
// not wait for dialogs and sheets it may never open. The popup goes with its host.
QtObject {
    id: holder
    required property Item host
    default property Component component
    property QtObject popup: null

    function get() {
        if (!popup) popup = component.createObject(host)
        return popup
    }
}
