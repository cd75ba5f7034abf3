#pragma once
// A URL scheme source the test drives: registration that fails while told to, a scripted launch
// URL, and later URLs delivered by hand.
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/url_scheme_source.h"

namespace scrivo::test {

class FakeUrlSchemeSource : public UrlSchemeSource {
 public:
  QCoro::Task<> registerScheme() override;
  QCoro::Task<std::optional<QString>> initialUrl() override;
  std::unique_ptr<UrlSchemeSubscription> subscribe(std::function<void(std::optional<QString>)> onUrl) override;

  // Hands `url` to every live subscriber.
  void deliver(const std::optional<QString>& url);
  int subscribers() const;

  int registerFailures = 0;  // the next registrations that raise
  int registerCalls = 0;
  std::optional<QString> launchUrl;
  bool initialUrlFails = false;
  int initialUrlCalls = 0;

 private:
  struct Listener {
    std::function<void(std::optional<QString>)> onUrl;
    bool live = true;
  };
  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace scrivo::test
