#pragma once
// The scrivo:// scheme on Linux: the desktop entry is made the scheme's handler through xdg-mime,
// the launch URL is the first argument that is such a link, and later links reach the running
// instance through the single-instance hand-off (so this source delivers none itself).
#include <QStringList>
#include <functional>

#include "platform/url_scheme_source.h"

namespace scrivo::linux_platform {

class LinuxUrlSchemeSource : public UrlSchemeSource {
 public:
  static inline const QString kXdgMime = QStringLiteral("/usr/bin/xdg-mime");
  static inline const QString kDesktopEntry = QStringLiteral("scrivo.desktop");
  static inline const QString kMimeType = QStringLiteral("x-scheme-handler/scrivo");
  static constexpr int kToolLimitMs = 5000;

  // `arguments` without the program name; `entryInstalled` tells whether the desktop entry is
  // installed (by default: found among the XDG application directories).
  explicit LinuxUrlSchemeSource(QStringList arguments, std::function<bool()> entryInstalled = {});

  QCoro::Task<> registerScheme() override;
  QCoro::Task<std::optional<QString>> initialUrl() override;
  std::unique_ptr<UrlSchemeSubscription> subscribe(std::function<void(std::optional<QString>)> onUrl) override;

 private:
  QStringList arguments_;
  std::function<bool()> entryInstalled_;
};

}  // namespace scrivo::linux_platform
