#include "utils/macos_activation_channel.h"

#include <QVariantMap>
#include <limits>

#include "platform/method_channel.h"
#include "platform/platform.h"

namespace scrivo {
namespace {
// The answer of a successful call; nothing for every kind of failure.
QCoro::Task<std::optional<QVariant>> call(QString method, QVariant arguments = {}) {
  try {
    auto& channel = Platform::get<MethodChannel>();
    ChannelResult result = co_await channel.invokeMethod(std::move(method), std::move(arguments));
    if (result.kind != ChannelResult::Kind::Success) co_return std::nullopt;
    co_return result.value;
  } catch (...) {
    co_return std::nullopt;
  }
}

bool isTrue(const std::optional<QVariant>& answer) {
  return answer && answer->typeId() == QMetaType::Bool && answer->toBool();
}

// An integer of any encoded width that fits a process identifier; texts, booleans and fractions are not.
std::optional<int> integerValue(const QVariant& value) {
  qint64 number = 0;
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
      number = value.toLongLong();
      break;
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
      if (value.toULongLong() > quint64(std::numeric_limits<int>::max())) return std::nullopt;
      number = qint64(value.toULongLong());
      break;
    default:
      return std::nullopt;
  }
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
  return int(number);
}

QString textOrEmpty(const QVariant& value) {
  return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

QVariantMap pidArgument(std::optional<int> pid) {
  QVariantMap arguments;
  if (pid && *pid > 0) arguments.insert(QStringLiteral("pid"), *pid);
  return arguments;
}

QCoro::Task<bool> callForTrue(QString method, QVariant arguments = {}) {
  co_return isTrue(co_await call(std::move(method), std::move(arguments)));
}
}  // namespace

QCoro::Task<> macosActivateIgnoringOthers() { co_await call(QStringLiteral("activateIgnoringOthers")); }

QCoro::Task<std::optional<MacOSFrontmostApplication>> macosCaptureFrontmostApplication() {
  const auto answer = co_await call(QStringLiteral("captureFrontmostApplication"));
  if (!answer || answer->typeId() != QMetaType::QVariantMap) co_return std::nullopt;
  const QVariantMap map = answer->toMap();
  const auto pid = integerValue(map.value(QStringLiteral("pid")));
  if (!pid || *pid <= 0) co_return std::nullopt;
  co_return MacOSFrontmostApplication{textOrEmpty(map.value(QStringLiteral("bundleId"))),
                                      textOrEmpty(map.value(QStringLiteral("name"))), *pid};
}

QCoro::Task<bool> macosActivateApplication(int pid, std::optional<QString> bundleId) {
  QVariantMap arguments;
  if (bundleId && !bundleId->isEmpty()) arguments.insert(QStringLiteral("bundleId"), *bundleId);
  arguments.insert(QStringLiteral("pid"), pid);
  co_return co_await callForTrue(QStringLiteral("activateApplication"), arguments);
}

QCoro::Task<bool> macosPostCopy(std::optional<int> pid) {
  co_return co_await callForTrue(QStringLiteral("postCopy"), pidArgument(pid));
}

QCoro::Task<bool> macosPostPaste(std::optional<int> pid) {
  co_return co_await callForTrue(QStringLiteral("postPaste"), pidArgument(pid));
}

QCoro::Task<bool> macosIsAccessibilityTrusted() { co_return co_await callForTrue(QStringLiteral("isAccessibilityTrusted")); }

QCoro::Task<bool> macosRequestAccessibilityAccess() {
  co_return co_await callForTrue(QStringLiteral("requestAccessibilityAccess"));
}

QCoro::Task<bool> macosIsInputMonitoringGranted() {
  co_return co_await callForTrue(QStringLiteral("isInputMonitoringGranted"));
}

QCoro::Task<bool> macosRequestInputMonitoringAccess() {
  co_return co_await callForTrue(QStringLiteral("requestInputMonitoringAccess"));
}

}  // namespace scrivo
