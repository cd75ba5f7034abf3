#pragma once
// Plain text of the system clipboard (on X11 the CLIPBOARD selection).
#include <QCoroTask>
#include <QString>
#include <optional>

#include "platform/means_access.h"

namespace scrivo {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // The clipboard's text, or nothing when it holds none. Reading another program's clipboard is a
  // round trip to that program; a failure raises.
  virtual QCoro::Task<std::optional<QString>> readText() = 0;
  // Makes `text` the clipboard's content; this program then serves it to the others.
  virtual void writeText(const QString& text) = 0;
  // Whether, without the focus, this program reads what the others copied and its writes reach the
  // window that pastes. Where they do not, the road must not paste: the paste would put back
  // whatever the clipboard held before.
  virtual MeansAccess access() const { return {}; }
};

}  // namespace scrivo
