import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Scrivo.DesignSystem

// A raised button filled with the theme's primary colour (the error colour for an action that
// destroys) and labelled in the matching "on" colour. The style's highlighted button always writes
// white, which the dark theme's light primary cannot carry.
Button {
    property bool destructive: false
    font.capitalization: Font.MixedCase
    Material.background: destructive ? Theme.current.error : Theme.current.primary
    Material.foreground: destructive ? Theme.current.onError : Theme.current.onPrimary
}
