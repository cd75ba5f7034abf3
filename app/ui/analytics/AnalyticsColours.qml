pragma Singleton
import QtQuick
import Scrivo.DesignSystem

// The colour a figure of the dashboard names ("primary", "error", else the secondary colour).
QtObject {
    function of(name) {
        if (name === "primary") return Theme.current.primary
        if (name === "error") return Theme.current.error
        return Theme.current.secondaryText   // the theme has no tertiary colour; figures are text
    }
}
