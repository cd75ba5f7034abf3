#pragma once
// A native channel whose answers the test scripts per method; every call is recorded. A method
// without an answer gets "not implemented", as from a runner that does not know it.
#include <QList>
#include <QMap>
#include <functional>

#include "platform/method_channel.h"

namespace scrivo::test {

struct ChannelCall {
  QString method;
  QVariant arguments;
};

class FakeMethodChannel : public MethodChannel {
 public:
  using Handler = std::function<ChannelResult(const QVariant& arguments)>;

  QString name() const override { return QStringLiteral("com.scrivo/macos_activation"); }
  QCoro::Task<ChannelResult> invokeMethod(QString method, QVariant arguments) override;

  void handle(const QString& method, Handler handler) { handlers_[method] = std::move(handler); }
  void answer(const QString& method, QVariant value);
  // Raises from invokeMethod, as a broken channel would.
  void throwOn(const QString& method);
  // Answers only after `ms` on the clock, as a runner that takes its time.
  void setAnswerDelay(qint64 ms) { answerDelayMs_ = ms; }

  const QList<ChannelCall>& calls() const { return calls_; }
  QList<ChannelCall> callsOf(const QString& method) const;
  int count(const QString& method) const { return int(callsOf(method).size()); }

 private:
  QMap<QString, Handler> handlers_;
  QList<ChannelCall> calls_;
  qint64 answerDelayMs_ = 0;
};

}  // namespace scrivo::test
