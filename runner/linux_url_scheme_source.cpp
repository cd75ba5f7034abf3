#include "linux_url_scheme_source.h"

#include <QStandardPaths>

#include "platform/platform.h"
#include "platform/process_runner.h"
#include "utils/errors.h"

namespace scrivo::linux_platform {

namespace {

class NoSubscription : public UrlSchemeSubscription {};

QString describe(const ProcessResult& result) {
  if (!result.started) return QStringLiteral("could not start xdg-mime: ") + result.startError;
  if (result.timedOut) return QStringLiteral("xdg-mime did not finish in time");
  return QStringLiteral("xdg-mime exited with ") + QString::number(result.exitCode) + QStringLiteral(": ") +
         QString::fromUtf8(result.standardError).trimmed();
}

bool succeeded(const ProcessResult& result) {
  return result.started && !result.timedOut && !result.crashed && result.exitCode == 0;
}

}  // namespace

LinuxUrlSchemeSource::LinuxUrlSchemeSource(QStringList arguments, std::function<bool()> entryInstalled)
    : arguments_(std::move(arguments)), entryInstalled_(std::move(entryInstalled)) {
  if (!entryInstalled_) {
    entryInstalled_ = [] {
      return !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, kDesktopEntry).isEmpty();
    };
  }
}

QCoro::Task<> LinuxUrlSchemeSource::registerScheme() {
  ProcessRunner& runner = Platform::get<ProcessRunner>();
  const QStringList queryArguments{QStringLiteral("query"), QStringLiteral("default"), kMimeType};
  const ProcessResult current = co_await runner.run(kXdgMime, queryArguments, kToolLimitMs);
  if (!current.started || current.timedOut) throw Exception(describe(current));
  // A handler the user chose stays; an empty answer (or a refusal) means none is set.
  if (succeeded(current) && !QString::fromUtf8(current.standardOutput).trimmed().isEmpty()) co_return;
  if (!entryInstalled_()) throw Exception(kDesktopEntry + QStringLiteral(" is not installed"));
  const QStringList setArguments{QStringLiteral("default"), kDesktopEntry, kMimeType};
  const ProcessResult set = co_await runner.run(kXdgMime, setArguments, kToolLimitMs);
  if (!succeeded(set)) throw Exception(describe(set));
}

QCoro::Task<std::optional<QString>> LinuxUrlSchemeSource::initialUrl() {
  for (const QString& argument : arguments_) {
    const QString trimmed = argument.trimmed();
    if (trimmed.startsWith(QLatin1String("scrivo://"))) co_return trimmed;
  }
  co_return std::nullopt;
}

std::unique_ptr<UrlSchemeSubscription> LinuxUrlSchemeSource::subscribe(std::function<void(std::optional<QString>)>) {
  return std::make_unique<NoSubscription>();
}

}  // namespace scrivo::linux_platform
