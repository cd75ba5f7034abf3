#pragma once
// Opens URLs in the desktop's default browser or mail program: through the desktop portal's OpenURI
// where the desktop offers it, else with xdg-open (through QDesktopServices). Only https and mailto
// URLs leave the program; anything else is refused and logged, so a link from the backend can never
// run a script, open a local file or go out unencrypted.
#include <memory>

#include "platform/process_runner.h"
#include "platform/url_opener.h"

namespace scrivo::linux_platform {

class DesktopUrlOpener : public UrlOpener {
 public:
  // The mailto check runs xdg-mime through `runner`.
  explicit DesktopUrlOpener(std::shared_ptr<ProcessRunner> runner);

  QCoro::Task<bool> openUrl(QUrl url) override;

  // True for a well-formed https URL with a host, or a mailto URL.
  static bool isAllowed(const QUrl& url);

 private:
  std::shared_ptr<ProcessRunner> runner_;
};

}  // namespace scrivo::linux_platform
