#pragma once
// The CLIPBOARD selection through QClipboard. While this program owns it, Qt serves it to the others
// from the event loop.
#include "platform/clipboard.h"

namespace scrivo::linux_platform {

class QtClipboard : public Clipboard {
 public:
  QCoro::Task<std::optional<QString>> readText() override;
  void writeText(const QString& text) override;
};

}  // namespace scrivo::linux_platform
