#include "l10n/app_localizations.h"

#include <QHash>
#include <QObject>
#include <QQmlEngine>
#include <QtQml/qqml.h>

#include "l10n/app_localizations_ar.h"
#include "l10n/app_localizations_de.h"
#include "l10n/app_localizations_en.h"
#include "l10n/app_localizations_es.h"
#include "l10n/app_localizations_fr.h"
#include "l10n/app_localizations_ja.h"
#include "l10n/app_localizations_ru.h"
#include "l10n/app_localizations_zh.h"

namespace scrivo {

namespace {

// Deprecated language subtags of the IANA registry and their preferred values, as the UI toolkit
// replaces them before it compares language codes. None of them leads to one of our eight languages.
const QHash<QString, QString>& deprecatedLanguageSubtags() {
  static const QHash<QString, QString> table{
      {"in", "id"},   {"iw", "he"},   {"ji", "yi"},   {"jw", "jv"},   {"mo", "ro"},   {"aam", "aas"},
      {"adp", "dz"},  {"aue", "ktz"}, {"ayx", "nun"}, {"bgm", "bcg"}, {"bjd", "drl"}, {"ccq", "rki"},
      {"cjr", "mom"}, {"cka", "cmr"}, {"cmk", "xch"}, {"coy", "pij"}, {"cqu", "quh"}, {"drh", "khk"},
      {"drw", "prs"}, {"gav", "dev"}, {"gfx", "vaj"}, {"ggn", "gvr"}, {"gti", "nyc"}, {"guv", "duz"},
      {"hrr", "jal"}, {"ibi", "opa"}, {"ilw", "gal"}, {"jeg", "oyb"}, {"kgc", "tdf"}, {"kgh", "kml"},
      {"koj", "kwv"}, {"krm", "bmf"}, {"ktr", "dtp"}, {"kvs", "gdj"}, {"kwq", "yam"}, {"kxe", "tvd"},
      {"kzj", "dtp"}, {"kzt", "dtp"}, {"lii", "raq"}, {"lmm", "rmx"}, {"meg", "cir"}, {"mst", "mry"},
      {"mwj", "vaj"}, {"myt", "mry"}, {"nad", "xny"}, {"ncp", "kdz"}, {"nnx", "ngv"}, {"nts", "pij"},
      {"oun", "vaj"}, {"pcr", "adx"}, {"pmc", "huw"}, {"pmu", "phr"}, {"ppa", "bfy"}, {"ppr", "lcq"},
      {"pry", "prt"}, {"puz", "pub"}, {"sca", "hle"}, {"skk", "oyb"}, {"tdu", "dtp"}, {"thc", "tpo"},
      {"thx", "oyb"}, {"tie", "ras"}, {"tkk", "twm"}, {"tlw", "weo"}, {"tmp", "tyj"}, {"tne", "kak"},
      {"tnf", "prs"}, {"tsf", "taj"}, {"uok", "ema"}, {"xba", "cax"}, {"xia", "acn"}, {"xkh", "waw"},
      {"xsj", "suj"}, {"ybd", "rki"}, {"yma", "lrr"}, {"ymt", "mtm"}, {"yos", "zom"}, {"yuu", "yug"},
  };
  return table;
}

// The tables in the order their codes are compared; the comparison is exact and case-sensitive.
std::unique_ptr<AppLocalizations> tableFor(const QString& languageCode) {
  if (languageCode == QLatin1String("ar")) return std::make_unique<AppLocalizationsAr>();
  if (languageCode == QLatin1String("de")) return std::make_unique<AppLocalizationsDe>();
  if (languageCode == QLatin1String("en")) return std::make_unique<AppLocalizationsEn>();
  if (languageCode == QLatin1String("es")) return std::make_unique<AppLocalizationsEs>();
  if (languageCode == QLatin1String("fr")) return std::make_unique<AppLocalizationsFr>();
  if (languageCode == QLatin1String("ja")) return std::make_unique<AppLocalizationsJa>();
  if (languageCode == QLatin1String("ru")) return std::make_unique<AppLocalizationsRu>();
  if (languageCode == QLatin1String("zh")) return std::make_unique<AppLocalizationsZh>();
  return nullptr;
}

bool hasTable(const QString& languageCode) {
  static const QStringList codes{"ar", "de", "en", "es", "fr", "ja", "ru", "zh"};
  return codes.contains(languageCode, Qt::CaseSensitive);
}

// Tables registered by the UI, by scope. Everything runs on the UI thread.
QHash<const QObject*, std::shared_ptr<const AppLocalizations>>& registry() {
  static QHash<const QObject*, std::shared_ptr<const AppLocalizations>> scopes;
  return scopes;
}

}  // namespace

LocaleCode::LocaleCode(QString language, QString script, QString country)
    : languageCode(std::move(language)), scriptCode(std::move(script)), countryCode(std::move(country)) {}

LocaleCode LocaleCode::fromQLocale(const QLocale& locale) {
  LocaleCode code(QLocale::languageToCode(locale.language()));
  if (locale.territory() != QLocale::AnyTerritory) code.countryCode = QLocale::territoryToCode(locale.territory());
  // A script subtag in the BCP 47 name means the script is not the language's default one.
  const QStringList subtags = locale.bcp47Name().split(QLatin1Char('-'));
  if (subtags.size() > 1 && subtags.at(1).size() == 4) code.scriptCode = subtags.at(1);
  return code;
}

QString LocaleCode::canonicalLanguageCode() const {
  return deprecatedLanguageSubtags().value(languageCode, languageCode);
}

QString LocaleCode::toString() const {
  QString text = canonicalLanguageCode();
  if (!scriptCode.isEmpty()) text += QLatin1Char('_') + scriptCode;
  if (!countryCode.isEmpty()) text += QLatin1Char('_') + countryCode;
  return text;
}

std::unique_ptr<AppLocalizations> lookupAppLocalizations(const LocaleCode& locale) {
  if (auto table = tableFor(locale.canonicalLanguageCode())) return table;
  throw LocalizationError(
      QStringLiteral("AppLocalizations.delegate failed to load unsupported locale \"") + locale.toString() +
      QStringLiteral("\". This is likely an issue with the generator of the message tables; please report "
                     "it with a reproducible sample and the generator configuration that was used."));
}

std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QLocale& locale) {
  return lookupAppLocalizations(LocaleCode::fromQLocale(locale));
}

std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QString& languageCode, const QString& scriptCode,
                                                         const QString& countryCode) {
  return lookupAppLocalizations(LocaleCode(languageCode, scriptCode, countryCode));
}

const AppLocalizationsDelegate AppLocalizations::delegate{};

QStringList AppLocalizations::supportedLanguageCodes() {
  return {QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("ar"), QStringLiteral("es"),
          QStringLiteral("de"), QStringLiteral("ru"), QStringLiteral("zh"), QStringLiteral("ja")};
}

const AppLocalizations* AppLocalizations::of(const QObject* context) {
  const auto& scopes = registry();
  for (const QObject* object = context; object; object = object->parent()) {
    if (auto it = scopes.constFind(object); it != scopes.constEnd()) return it->get();
    if (const QQmlEngine* engine = qmlEngine(object)) {
      if (auto it = scopes.constFind(engine); it != scopes.constEnd()) return it->get();
    }
  }
  return nullptr;
}

void AppLocalizations::registerFor(QObject* scope, std::shared_ptr<const AppLocalizations> table) {
  auto& scopes = registry();
  if (!scopes.contains(scope)) {
    QObject::connect(scope, &QObject::destroyed, [scope] { registry().remove(scope); });
  }
  scopes.insert(scope, std::move(table));
}

void AppLocalizations::unregisterFor(const QObject* scope) { registry().remove(scope); }

QString AppLocalizations::textForm(const QVariant& value) {
  if (!value.isValid()) return QStringLiteral("null");
  if (value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList) {
    QStringList items;
    for (const QVariant& item : value.toList()) items.append(textForm(item));
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
  }
  return value.toString();
}

bool AppLocalizationsDelegate::isSupported(const LocaleCode& locale) const {
  return hasTable(locale.canonicalLanguageCode());
}

QFuture<std::shared_ptr<AppLocalizations>> AppLocalizationsDelegate::load(const LocaleCode& locale) const {
  try {
    return QtFuture::makeReadyFuture(std::shared_ptr<AppLocalizations>(lookupAppLocalizations(locale)));
  } catch (...) {
    return QtFuture::makeExceptionalFuture<std::shared_ptr<AppLocalizations>>(std::current_exception());
  }
}

bool AppLocalizationsDelegate::shouldReload(const AppLocalizationsDelegate& old) const {
  Q_UNUSED(old);
  return false;
}

}  // namespace scrivo
