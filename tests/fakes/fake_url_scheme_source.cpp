#include "fakes/fake_url_scheme_source.h"

#include "utils/errors.h"

namespace scrivo::test {

namespace {
class FakeSubscription : public UrlSchemeSubscription {
 public:
  explicit FakeSubscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  ~FakeSubscription() override { cancel_(); }

 private:
  std::function<void()> cancel_;
};
}  // namespace

QCoro::Task<> FakeUrlSchemeSource::registerScheme() {
  ++registerCalls;
  if (registerFailures > 0) {
    --registerFailures;
    throw Exception(QStringLiteral("scheme handler refused"));
  }
  co_return;
}

QCoro::Task<std::optional<QString>> FakeUrlSchemeSource::initialUrl() {
  ++initialUrlCalls;
  if (initialUrlFails) throw Exception(QStringLiteral("launch URL unavailable"));
  co_return launchUrl;
}

std::unique_ptr<UrlSchemeSubscription> FakeUrlSchemeSource::subscribe(std::function<void(std::optional<QString>)> onUrl) {
  auto listener = std::make_shared<Listener>(Listener{std::move(onUrl), true});
  listeners_.push_back(listener);
  return std::make_unique<FakeSubscription>([listener] { listener->live = false; });
}

void FakeUrlSchemeSource::deliver(const std::optional<QString>& url) {
  const auto current = listeners_;
  for (const auto& listener : current)
    if (listener->live) listener->onUrl(url);
}

int FakeUrlSchemeSource::subscribers() const {
  int count = 0;
  for (const auto& listener : listeners_) count += listener->live ? 1 : 0;
  return count;
}

}  // namespace scrivo::test
