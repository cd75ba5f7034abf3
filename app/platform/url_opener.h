#pragma once
// Opens a URL in the default browser or mail client.
#include <QCoroTask>
#include <QUrl>

namespace scrivo {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False when no handler accepted the URL. A task: finding the handler may ask the desktop, which
  // can take seconds, and the event loop keeps running meanwhile.
  virtual QCoro::Task<bool> openUrl(QUrl url) = 0;
};

}  // namespace scrivo
