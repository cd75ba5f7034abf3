// Choosing a table by locale, the loading hook, and the tables registered for views.
#include <gtest/gtest.h>

#include <QLocale>
#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <typeinfo>

#include "l10n/app_localizations.h"
#include "l10n/app_localizations_ar.h"
#include "l10n/app_localizations_de.h"
#include "l10n/app_localizations_en.h"
#include "l10n/app_localizations_es.h"
#include "l10n/app_localizations_fr.h"
#include "l10n/app_localizations_ja.h"
#include "l10n/app_localizations_ru.h"
#include "l10n/app_localizations_zh.h"
#include "l10n/localization_bridge.h"
#include "ui/design_system/design_system_types.h"
#include "ui/shell/shell_types.h"

using namespace scrivo;

namespace {

const QString kErrorStart = QStringLiteral("AppLocalizations.delegate failed to load unsupported locale ");

// The error text of a lookup, or nothing when a table came back.
QString lookupError(const LocaleCode& locale) {
  try {
    lookupAppLocalizations(locale);
  } catch (const LocalizationError& error) {
    return error.toString();
  }
  return {};
}

}  // namespace

TEST(TableLookup, TheLanguageCodeAloneChoosesTheTable) {
  struct Case {
    LocaleCode locale;
    const std::type_info& table;
  };
  const Case cases[] = {
      {LocaleCode("ar"), typeid(AppLocalizationsAr)},
      {LocaleCode("ar", "", "EG"), typeid(AppLocalizationsAr)},
      {LocaleCode("de", "", "AT"), typeid(AppLocalizationsDe)},
      {LocaleCode("en"), typeid(AppLocalizationsEn)},
      {LocaleCode("en", "", "GB"), typeid(AppLocalizationsEn)},
      {LocaleCode("en", "Latn", "US"), typeid(AppLocalizationsEn)},
      {LocaleCode("es", "", "MX"), typeid(AppLocalizationsEs)},
      {LocaleCode("fr", "", "CA"), typeid(AppLocalizationsFr)},
      {LocaleCode("ja", "", "JP"), typeid(AppLocalizationsJa)},
      {LocaleCode("ru", "Cyrl", "RU"), typeid(AppLocalizationsRu)},
      {LocaleCode("zh"), typeid(AppLocalizationsZh)},
      {LocaleCode("zh", "Hans", "CN"), typeid(AppLocalizationsZh)},
      {LocaleCode("zh", "Hant", "TW"), typeid(AppLocalizationsZh)},
      {LocaleCode("zh", "Hant", "HK"), typeid(AppLocalizationsZh)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.toString().toStdString());
    EXPECT_TRUE(AppLocalizations::delegate.isSupported(c.locale));
    const auto table = lookupAppLocalizations(c.locale);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(typeid(*table), c.table);
  }
}

TEST(TableLookup, UnsupportedLocalesRaiseAnErrorThatQuotesTheLocale) {
  struct Case {
    LocaleCode locale;
    QString quoted;
  };
  const Case cases[] = {
      {LocaleCode("pt"), "\"pt\""},
      {LocaleCode("pt", "", "BR"), "\"pt_BR\""},
      {LocaleCode("it", "", "IT"), "\"it_IT\""},
      {LocaleCode("EN"), "\"EN\""},       // the comparison is case-sensitive
      {LocaleCode("En", "", "GB"), "\"En_GB\""},
      {LocaleCode("iw"), "\"he\""},       // deprecated Hebrew code, replaced before the comparison
      {LocaleCode("in"), "\"id\""},
      {LocaleCode("mo"), "\"ro\""},
      {LocaleCode("zh-Hant"), "\"zh-Hant\""},
      {LocaleCode("sr", "Latn", "RS"), "\"sr_Latn_RS\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.toString().toStdString());
    EXPECT_FALSE(AppLocalizations::delegate.isSupported(c.locale));
    const QString error = lookupError(c.locale);
    EXPECT_TRUE(error.startsWith(kErrorStart + c.quoted + QStringLiteral(". "))) << error.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String("reproducible sample"))) << error.toStdString();
  }
}

TEST(TableLookup, QLocalesAreTakenByLanguageAndCountry) {
  EXPECT_EQ(typeid(*lookupAppLocalizations(QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan))),
            typeid(AppLocalizationsZh));
  EXPECT_EQ(typeid(*lookupAppLocalizations(QLocale(QLocale::English, QLocale::UnitedKingdom))),
            typeid(AppLocalizationsEn));
  EXPECT_EQ(typeid(*lookupAppLocalizations(QLocale(QLocale::Arabic, QLocale::SaudiArabia))), typeid(AppLocalizationsAr));

  EXPECT_EQ(LocaleCode::fromQLocale(QLocale(QLocale::Portuguese, QLocale::Brazil)).toString(), QStringLiteral("pt_BR"));
  // The script shows only where it is not the default one of the language and country.
  EXPECT_EQ(LocaleCode::fromQLocale(QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::HongKong))
                .toString(),
            QStringLiteral("zh_HK"));
  EXPECT_EQ(LocaleCode::fromQLocale(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia)).toString(),
            QStringLiteral("sr_Latn_RS"));
  try {
    lookupAppLocalizations(QLocale(QLocale::Italian, QLocale::Italy));
    FAIL() << "Italian has no table";
  } catch (const LocalizationError& error) {
    EXPECT_TRUE(error.toString().startsWith(kErrorStart + QStringLiteral("\"it_IT\". ")));
    EXPECT_EQ(QString::fromUtf8(error.what()), error.toString());
  }
}

TEST(TableLookup, EachLookupGivesANewTable) {
  const auto first = lookupAppLocalizations(QStringLiteral("de"));
  const auto second = lookupAppLocalizations(QStringLiteral("de"));
  EXPECT_NE(first.get(), second.get());
}

TEST(LoadingHook, LoadIsFinishedWhenItReturns) {
  const auto future = AppLocalizations::delegate.load(LocaleCode("ja", "", "JP"));
  ASSERT_TRUE(future.isFinished());
  ASSERT_NE(future.result(), nullptr);
  EXPECT_EQ(typeid(*future.result()), typeid(AppLocalizationsJa));

  auto failed = AppLocalizations::delegate.load(LocaleCode("pt"));
  ASSERT_TRUE(failed.isFinished());
  EXPECT_THROW(failed.waitForFinished(), LocalizationError);
}

TEST(LoadingHook, NeverAsksForAReloadAndOffersTheEightLanguagesEnglishFirst) {
  EXPECT_FALSE(AppLocalizations::delegate.shouldReload(AppLocalizations::delegate));
  EXPECT_EQ(AppLocalizations::supportedLanguageCodes(),
            QStringList({"en", "fr", "ar", "es", "de", "ru", "zh", "ja"}));
  for (const QString& code : AppLocalizations::supportedLanguageCodes()) {
    EXPECT_TRUE(AppLocalizations::delegate.isSupported(LocaleCode(code)));
  }
}

TEST(RegisteredTables, OfFindsTheTableOfTheObjectItsParentsOrItsEngine) {
  QObject scope;
  QObject child(&scope);
  EXPECT_EQ(AppLocalizations::of(&child), nullptr);
  EXPECT_EQ(AppLocalizations::of(nullptr), nullptr);

  std::shared_ptr<const AppLocalizations> french(lookupAppLocalizations(QStringLiteral("fr")));
  AppLocalizations::registerFor(&scope, french);
  EXPECT_EQ(AppLocalizations::of(&child), french.get());
  EXPECT_EQ(AppLocalizations::of(&scope), french.get());
  AppLocalizations::unregisterFor(&scope);
  EXPECT_EQ(AppLocalizations::of(&child), nullptr);

  QQmlEngine engine;
  prepareQmlEngine(engine);
  QQmlComponent component(&engine);
  component.setData("import QtQml\nQtObject {}", QUrl());
  std::unique_ptr<QObject> view(component.create());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(AppLocalizations::of(view.get()), nullptr);
  {
    // The program's way: the bridge handed to the views, and a view of the engine that reads `L10n`.
    LocalizationBridge bridge(QStringLiteral("ru"));
    setQmlLocalization(&bridge);
    QQmlComponent readerComponent(&engine);
    readerComponent.setData("import QtQml\nimport Scrivo\nQtObject { property string title: L10n.texts.cancel }", QUrl());
    std::unique_ptr<QObject> reader(readerComponent.create());
    ASSERT_NE(reader, nullptr) << readerComponent.errorString().toStdString();
    ASSERT_NE(AppLocalizations::of(view.get()), nullptr);
    EXPECT_EQ(typeid(*AppLocalizations::of(view.get())), typeid(AppLocalizationsRu));
    bridge.setLanguage(QStringLiteral("zh"));
    EXPECT_EQ(typeid(*AppLocalizations::of(view.get())), typeid(AppLocalizationsZh));
    reader.reset();
  }
  EXPECT_EQ(AppLocalizations::of(view.get()), nullptr);
}
