#pragma once
// The CLIPBOARD selection. Written through QClipboard: while this program owns it, Qt serves it to
// the others from the event loop, and reads it back from memory once the server has confirmed the
// ownership. Another program's text is asked for in one conversion (X11ClipboardReader).
#include "platform/clipboard.h"
#include "x11_clipboard_reader.h"

namespace scrivo::linux_platform {

class QtClipboard : public Clipboard {
 public:
  // `access`: what the X server's clipboard reaches here (in a Wayland session, not every native
  // window).
  explicit QtClipboard(MeansAccess access = {}) : access_(std::move(access)) {}

  QCoro::Task<std::optional<QString>> readText() override;
  void writeText(const QString& text) override;
  MeansAccess access() const override { return access_; }

 private:
  X11ClipboardReader otherPrograms_;
  MeansAccess access_;
};

}  // namespace scrivo::linux_platform
