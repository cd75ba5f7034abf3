#pragma once
// The native method channel between the library and the runner (com.scrivo/macos_activation):
// an asynchronous call by method name with arguments, answered by the runner. Arguments and results
// cross by value: maps (QVariantMap), strings, integers, booleans and nothing (a null QVariant).
#include <QCoroTask>
#include <QString>
#include <QVariant>

namespace scrivo {

struct ChannelResult {
  enum class Kind { Success, NotImplemented, Error };
  Kind kind = Kind::NotImplemented;
  QVariant value;        // the answer, for Success
  QString errorCode;     // for Error
  QString errorMessage;  // for Error

  static ChannelResult success(QVariant value) { return {Kind::Success, std::move(value), {}, {}}; }
  static ChannelResult notImplemented() { return {}; }
  static ChannelResult error(QString code, QString message) { return {Kind::Error, {}, std::move(code), std::move(message)}; }
};

class MethodChannel {
 public:
  virtual ~MethodChannel() = default;
  virtual QString name() const = 0;
  virtual QCoro::Task<ChannelResult> invokeMethod(QString method, QVariant arguments = {}) = 0;
};

}  // namespace scrivo
