#include "services/locale_service.h"

#include "platform/preferences.h"

namespace scrivo {
namespace {
const QString kAppLocaleKey = QStringLiteral("app_locale");
const QString kSystem = QStringLiteral("system");

#ifdef SCRIVO_TEST_SEAMS
std::optional<QLocale>& platformLocaleOverride() {
  static std::optional<QLocale> locale;
  return locale;
}
#endif

QLocale platformLocale() {
#ifdef SCRIVO_TEST_SEAMS
  if (platformLocaleOverride()) return *platformLocaleOverride();
#endif
  return QLocale::system();
}
}  // namespace

LocaleService::LocaleService(QObject* parent) : QObject(parent) {}

const QStringList& LocaleService::supportedLanguageCodes() {
  static const QStringList codes{QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("ar"),
                                 QStringLiteral("es"), QStringLiteral("de"), QStringLiteral("ru"),
                                 QStringLiteral("zh"), QStringLiteral("ja")};
  return codes;
}

#ifdef SCRIVO_TEST_SEAMS
void LocaleService::setPlatformLocaleForTesting(std::optional<QLocale> locale) { platformLocaleOverride() = std::move(locale); }
#endif

QString LocaleService::currentCode() const {
  if (followSystem_) return kSystem;
  if (locale_) return *locale_;
  return resolvePlatformLocale();
}

QString LocaleService::mapToSupportedLocale(const QLocale& locale) {
  // QLocale already replaces deprecated subtags ("iw" reads as Hebrew, "in" as Indonesian).
  const QString code = QLocale::languageToCode(locale.language()).toLower();
  if (supportedLanguageCodes().contains(code)) return code;
  if (code.startsWith(QLatin1String("zh"))) return QStringLiteral("zh");
  return QStringLiteral("en");
}

QString LocaleService::resolvePlatformLocale() {
  return mapToSupportedLocale(platformLocale());
}

QCoro::Task<> LocaleService::initialize() {
  loadLocale();
  co_return;
}

void LocaleService::loadLocale() {
  try {
    const std::optional<QString> stored = preferences().getString(kAppLocaleKey);
    if (!stored) {
      // Never chosen: the platform's language at start, kept while the program runs.
      followSystem_ = false;
      locale_ = resolvePlatformLocale();
    } else if (*stored == kSystem) {
      followSystem_ = true;
      locale_.reset();
    } else {
      followSystem_ = false;
      locale_ = *stored;
    }
  } catch (...) {
    followSystem_ = false;
    locale_ = resolvePlatformLocale();
  }
  Q_EMIT changed();
}

QCoro::Task<> LocaleService::setLocaleCode(QString code) {
  if (code == kSystem) {
    followSystem_ = true;
    locale_.reset();
  } else {
    followSystem_ = false;
    locale_ = code;
  }
  try {
    preferences().setString(kAppLocaleKey, code);
  } catch (...) {
    // The choice stays in memory for this run.
  }
  Q_EMIT changed();
  co_return;
}

}  // namespace scrivo
