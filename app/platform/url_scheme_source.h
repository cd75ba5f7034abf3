#pragma once
// The platform's side of the application's own URL scheme: registering it as the handler, the URL
// the program was launched with, and URLs the platform delivers while it runs.
#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace scrivo {

// Destroying it stops the delivery.
class UrlSchemeSubscription {
 public:
  virtual ~UrlSchemeSubscription() = default;
};

class UrlSchemeSource {
 public:
  virtual ~UrlSchemeSource() = default;
  // Makes this program the handler of "scrivo://" links; raises when it could not.
  virtual QCoro::Task<> registerScheme() = 0;
  // The URL the program was launched with, or nothing; may raise.
  virtual QCoro::Task<std::optional<QString>> initialUrl() = 0;
  // URLs delivered later, each on the event loop (possibly none or empty).
  virtual std::unique_ptr<UrlSchemeSubscription> subscribe(std::function<void(std::optional<QString>)> onUrl) = 0;
};

}  // namespace scrivo
