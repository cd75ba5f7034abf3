#include "utils/errors.h"

#include "platform/platform.h"

namespace scrivo {

const char* ScrivoError::what() const noexcept {
  try {
    whatCache_ = toString().toStdString();
  } catch (...) {
    return "ScrivoError";
  }
  return whatCache_.c_str();
}

SocketException::SocketException(QString message, QString osMessage, std::optional<int> errorNumber,
                                 QString address, std::optional<int> port)
    : ScrivoError(std::move(message)),
      osMessage_(std::move(osMessage)),
      errorNumber_(errorNumber),
      address_(std::move(address)),
      port_(port) {}

QString SocketException::toString() const {
  QString text = QStringLiteral("SocketException: ") + message();
  if (!osMessage_.isEmpty() || errorNumber_) {
    text += QStringLiteral(" (OS Error: ") + osMessage_;
    if (errorNumber_) text += QStringLiteral(", errno = ") + QString::number(*errorNumber_);
    text += QLatin1Char(')');
  }
  if (!address_.isEmpty()) {
    text += QStringLiteral(", address = ") + address_;
    if (port_) text += QStringLiteral(", port = ") + QString::number(*port_);
  }
  return text;
}

TimeoutException::TimeoutException(qint64 limitMs, QString message)
    : ScrivoError(std::move(message)), limitMs_(limitMs) {}

QString TimeoutException::toString() const {
  const qint64 totalMicros = limitMs_ * 1000;
  const qint64 hours = totalMicros / 3'600'000'000LL;
  const qint64 minutes = (totalMicros / 60'000'000LL) % 60;
  const qint64 seconds = (totalMicros / 1'000'000LL) % 60;
  const qint64 micros = totalMicros % 1'000'000LL;
  const QString duration = QStringLiteral("%1:%2:%3.%4")
                               .arg(hours)
                               .arg(minutes, 2, 10, QLatin1Char('0'))
                               .arg(seconds, 2, 10, QLatin1Char('0'))
                               .arg(micros, 6, 10, QLatin1Char('0'));
  return QStringLiteral("TimeoutException after ") + duration + QStringLiteral(": ") + message();
}

TypeError::TypeError(QString actualType, QString expectedType)
    : ScrivoError(QStringLiteral("Expected %1, got %2").arg(expectedType, actualType)) {}

ReplyTooLargeException::ReplyTooLargeException(qint64 limitBytes)
    : ScrivoError(QStringLiteral("reply larger than %1 bytes").arg(limitBytes)), limitBytes_(limitBytes) {}

QString describeError(const std::exception& error) {
  if (const auto* own = dynamic_cast<const ScrivoError*>(&error)) return own->toString();
  if (dynamic_cast<const MissingPlatformPlugin*>(&error))
    return StateError(QString::fromUtf8(error.what())).toString();
  return QString::fromUtf8(error.what());
}

QString describeCurrentException(std::exception_ptr error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return describeError(e);
  } catch (...) {
    return QStringLiteral("Unknown error");
  }
  return QString();
}

QString currentError() { return describeCurrentException(std::current_exception()); }

}  // namespace scrivo
