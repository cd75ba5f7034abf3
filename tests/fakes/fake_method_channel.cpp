#include "fakes/fake_method_channel.h"

#include "platform/clock.h"
#include "utils/errors.h"

namespace scrivo::test {

QCoro::Task<ChannelResult> FakeMethodChannel::invokeMethod(QString method, QVariant arguments) {
  calls_.append({method, arguments});
  if (answerDelayMs_ > 0) co_await delay(answerDelayMs_);
  auto it = handlers_.find(method);
  if (it == handlers_.end()) co_return ChannelResult::notImplemented();
  co_return (*it)(arguments);
}

void FakeMethodChannel::answer(const QString& method, QVariant value) {
  handle(method, [value](const QVariant&) { return ChannelResult::success(value); });
}

void FakeMethodChannel::throwOn(const QString& method) {
  handle(method, [method](const QVariant&) -> ChannelResult {
    throw Exception(QStringLiteral("channel broken: ") + method);
  });
}

QList<ChannelCall> FakeMethodChannel::callsOf(const QString& method) const {
  QList<ChannelCall> matching;
  for (const auto& call : calls_)
    if (call.method == method) matching.append(call);
  return matching;
}

}  // namespace scrivo::test
