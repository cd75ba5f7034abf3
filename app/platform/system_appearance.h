#pragma once
// The desktop's light or dark preference, for the "system" theme mode.
#include <functional>

namespace scrivo {

class SystemAppearance {
 public:
  virtual ~SystemAppearance() = default;
  // True when the desktop asks for dark; false for light, no preference, or no answer (yet).
  virtual bool prefersDark() const = 0;
  // Called on the event loop whenever the preference changes.
  virtual void setChangeHandler(std::function<void()> handler) = 0;
};

}  // namespace scrivo
