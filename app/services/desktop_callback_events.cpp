#include "services/desktop_callback_events.h"

namespace scrivo {

DesktopCallbackEvents& DesktopCallbackEvents::instance() {
  static DesktopCallbackEvents* events = new DesktopCallbackEvents;  // lives as long as the process
  return *events;
}

void DesktopCallbackEvents::notifyPasswordReset(const QString& token) {
  const QString trimmed = token.trimmed();
  if (trimmed.isEmpty()) return;
  Q_EMIT instance().passwordReset(trimmed);
}

}  // namespace scrivo
