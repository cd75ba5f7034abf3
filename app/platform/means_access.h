#pragma once
// How far one means of the hotkey road (hotkeys, keystrokes, the clipboard) works in this desktop
// session, as the plug-in that provides it knows it. The automatic paste section shows it.
#include <QString>

namespace scrivo {

struct MeansAccess {
  enum class State {
    NothingToGrant,  // works without the user's consent (X11)
    Granted,         // the desktop gave its consent
    NotAsked,        // the desktop asks once, at the first use or at a request
    Refused,         // the user or the desktop said no
    Missing,         // the desktop offers no such means
  };
  State state = State::NothingToGrant;
  QString reason;  // for Refused and Missing: why, in the desktop's or the component's words

  bool usable() const { return state == State::NothingToGrant || state == State::Granted || state == State::NotAsked; }
  friend bool operator==(const MeansAccess&, const MeansAccess&) = default;
};

}  // namespace scrivo
