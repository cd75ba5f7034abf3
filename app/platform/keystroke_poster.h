#pragma once
// Copy and paste keystrokes into whatever window has the focus, where the desktop posts them for
// this program (on Wayland, through the desktop's remote-desktop portal). On X11 the activation
// channel posts them itself.
#include <QCoroTask>
#include <QString>

#include "platform/change_listeners.h"
#include "platform/means_access.h"

namespace scrivo {

struct KeystrokeResult {
  bool posted = false;
  QString error;  // why nothing was posted: no consent, no such means, the session ended
};

class KeystrokePoster {
 public:
  enum class Chord { Copy, Paste };  // Ctrl+C, Ctrl+V on the physical C and V keys

  virtual ~KeystrokePoster() = default;
  virtual MeansAccess access() const = 0;
  // Asks for the desktop's consent now (a dialog where the desktop shows one); the answer is the
  // new access, also announced to `accessChanges`.
  virtual QCoro::Task<MeansAccess> requestAccess() = 0;
  // Posts the chord once the keys the user still holds for the hotkey are up. Where consent is
  // missing it is asked for first; refused or missing, nothing is posted and the result says why.
  virtual QCoro::Task<KeystrokeResult> post(Chord chord) = 0;

  ChangeListeners accessChanges;
};

}  // namespace scrivo
