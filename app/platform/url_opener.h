#pragma once
// Opens a URL in the default browser or mail client.
#include <QUrl>

namespace scrivo {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False when no handler accepted the URL.
  virtual bool openUrl(const QUrl& url) = 0;
};

}  // namespace scrivo
