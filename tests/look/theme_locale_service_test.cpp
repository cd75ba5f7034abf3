#include <QSignalSpy>
#include <gtest/gtest.h>

#include "fakes/test_platform.h"
#include "platform/platform.h"
#include "services/locale_service.h"
#include "services/theme_service.h"
#include "support/async.h"
#include "support/log_capture.h"
#include "utils/errors.h"

using namespace scrivo;
using namespace scrivo::test;
using Mode = ThemeService::ThemeMode;

namespace {

// A preference store that is out of order: every read and write raises.
class BrokenPreferences : public Preferences {
 public:
  std::optional<bool> getBool(const QString&) const override { throw Exception(QStringLiteral("store unavailable")); }
  std::optional<QString> getString(const QString&) const override { throw Exception(QStringLiteral("store unavailable")); }
  void setBool(const QString&, bool) override { throw Exception(QStringLiteral("store unavailable")); }
  void setString(const QString&, const QString&) override { throw Exception(QStringLiteral("store unavailable")); }
  void remove(const QString&) override { throw Exception(QStringLiteral("store unavailable")); }
};

struct StoredThemeCase {
  std::optional<QString> stored;
  Mode expected;
};

class StoredTheme : public ::testing::TestWithParam<StoredThemeCase> {};

TEST_P(StoredTheme, LoadsExactTextsOnly) {
  if (GetParam().stored) fakePreferences().setString(QStringLiteral("theme_mode"), *GetParam().stored);
  ThemeService service;
  QSignalSpy spy(&service, &ThemeService::changed);
  LogCapture log;
  await(service.initialize());
  EXPECT_EQ(service.themeMode(), GetParam().expected);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_TRUE(log.contains(QStringLiteral("Theme mode loaded: ") + GetParam().stored.value_or(QStringLiteral("system"))));
}

INSTANTIATE_TEST_SUITE_P(Texts, StoredTheme,
                         ::testing::Values(StoredThemeCase{std::nullopt, Mode::System},
                                           StoredThemeCase{QStringLiteral("light"), Mode::Light},
                                           StoredThemeCase{QStringLiteral("dark"), Mode::Dark},
                                           StoredThemeCase{QStringLiteral("Dark"), Mode::System},
                                           StoredThemeCase{QStringLiteral("sepia"), Mode::System}));

TEST(ThemeServiceTest, SetFromStringIgnoresCaseAndFallsBackToSystem) {
  struct Case {
    QString text;
    Mode expected;
  };
  for (const Case& c : {Case{QStringLiteral("Dark"), Mode::Dark}, Case{QStringLiteral("LIGHT"), Mode::Light},
                        Case{QStringLiteral("auto"), Mode::System}}) {
    ThemeService service;
    await(service.setThemeMode(c.expected == Mode::System ? Mode::Dark : Mode::System));
    await(service.setThemeModeFromString(c.text));
    EXPECT_EQ(service.themeMode(), c.expected) << c.text.toStdString();
    EXPECT_EQ(fakePreferences().getString(QStringLiteral("theme_mode")), ThemeService::nameOf(c.expected));
  }
}

TEST(ThemeServiceTest, SettingTheCurrentModeNeitherWritesNorNotifies) {
  ThemeService service;
  await(service.initialize());
  QSignalSpy spy(&service, &ThemeService::changed);
  await(service.setThemeMode(Mode::System));
  EXPECT_EQ(spy.count(), 0);
  EXPECT_FALSE(fakePreferences().values().contains(QStringLiteral("theme_mode")));

  LogCapture log;
  await(service.setThemeMode(Mode::Dark));
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(fakePreferences().getString(QStringLiteral("theme_mode")), QStringLiteral("dark"));
  EXPECT_TRUE(log.contains(QStringLiteral("Theme mode saved: dark")));
}

TEST(ThemeServiceTest, BrokenStoreFallsBackToSystemAndKeepsANewChoice) {
  Platform::provide<Preferences>(std::make_shared<BrokenPreferences>());
  ThemeService service;
  QSignalSpy spy(&service, &ThemeService::changed);
  LogCapture log;
  await(service.initialize());
  EXPECT_EQ(service.themeMode(), Mode::System);
  EXPECT_TRUE(log.contains(QStringLiteral("Error loading theme mode: Exception: store unavailable")));

  await(service.setThemeMode(Mode::Light));
  EXPECT_EQ(service.themeMode(), Mode::Light);
  EXPECT_TRUE(log.contains(QStringLiteral("Error saving theme mode: Exception: store unavailable")));
  EXPECT_EQ(spy.count(), 2);
}

class LocaleServiceTest : public ::testing::Test {
 protected:
  void TearDown() override { LocaleService::setPlatformLocaleForTesting(std::nullopt); }
};

TEST_F(LocaleServiceTest, MapsPlatformLocalesToSupportedLanguages) {
  struct Case {
    QLocale locale;
    const char* expected;
  };
  const Case cases[] = {
      {QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan), "zh"},
      {QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China), "zh"},
      {QLocale(QStringLiteral("zh_HK")), "zh"},
      {QLocale(QLocale::German, QLocale::Austria), "de"},
      {QLocale(QLocale::Arabic, QLocale::Egypt), "ar"},
      {QLocale(QLocale::Japanese), "ja"},
      {QLocale(QLocale::Portuguese, QLocale::Brazil), "en"},
      {QLocale(QStringLiteral("iw")), "en"},
      {QLocale::c(), "en"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LocaleService::mapToSupportedLocale(c.locale), QLatin1String(c.expected)) << c.locale.name().toStdString();
}

TEST_F(LocaleServiceTest, LoadsTheStoredChoice) {
  struct Case {
    std::optional<QString> stored;
    bool followSystem;
    std::optional<QString> locale;
    QString currentCode;
  };
  LocaleService::setPlatformLocaleForTesting(QLocale(QLocale::French, QLocale::Canada));
  const Case cases[] = {
      {std::nullopt, false, QStringLiteral("fr"), QStringLiteral("fr")},
      {QStringLiteral("system"), true, std::nullopt, QStringLiteral("system")},
      {QStringLiteral("ru"), false, QStringLiteral("ru"), QStringLiteral("ru")},
      // Not checked against the supported list: the window falls back on its own.
      {QStringLiteral("pt"), false, QStringLiteral("pt"), QStringLiteral("pt")},
  };
  for (const Case& c : cases) {
    installFakePlatform();
    if (c.stored) fakePreferences().setString(QStringLiteral("app_locale"), *c.stored);
    LocaleService service;
    QSignalSpy spy(&service, &LocaleService::changed);
    await(service.initialize());
    const std::string name = c.stored.value_or(QStringLiteral("<absent>")).toStdString();
    EXPECT_EQ(service.followSystem(), c.followSystem) << name;
    EXPECT_EQ(service.locale(), c.locale) << name;
    EXPECT_EQ(service.currentCode(), c.currentCode) << name;
    EXPECT_EQ(spy.count(), 1) << name;
  }
}

TEST_F(LocaleServiceTest, UnchosenLanguageStaysThatOfTheStart) {
  LocaleService::setPlatformLocaleForTesting(QLocale(QLocale::German, QLocale::Germany));
  LocaleService service;
  await(service.initialize());
  LocaleService::setPlatformLocaleForTesting(QLocale(QLocale::Spanish, QLocale::Spain));
  EXPECT_EQ(service.currentCode(), QStringLiteral("de"));
  EXPECT_EQ(service.locale(), QStringLiteral("de"));
}

TEST_F(LocaleServiceTest, SettingACodeAlwaysWritesAndNotifies) {
  LocaleService service;
  QSignalSpy spy(&service, &LocaleService::changed);
  await(service.setLocaleCode(QStringLiteral("ja")));
  await(service.setLocaleCode(QStringLiteral("ja")));
  EXPECT_EQ(spy.count(), 2);
  EXPECT_EQ(fakePreferences().getString(QStringLiteral("app_locale")), QStringLiteral("ja"));

  await(service.setLocaleCode(QStringLiteral("system")));
  EXPECT_TRUE(service.followSystem());
  EXPECT_EQ(service.locale(), std::nullopt);
  EXPECT_EQ(fakePreferences().getString(QStringLiteral("app_locale")), QStringLiteral("system"));
}

TEST_F(LocaleServiceTest, BrokenStoreGivesThePlatformLanguageAndKeepsTheChoiceSilently) {
  Platform::provide<Preferences>(std::make_shared<BrokenPreferences>());
  LocaleService::setPlatformLocaleForTesting(QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan));
  LocaleService service;
  QSignalSpy spy(&service, &LocaleService::changed);
  LogCapture log;
  await(service.initialize());
  EXPECT_FALSE(service.followSystem());
  EXPECT_EQ(service.locale(), QStringLiteral("zh"));
  await(service.setLocaleCode(QStringLiteral("es")));
  EXPECT_EQ(service.currentCode(), QStringLiteral("es"));
  EXPECT_EQ(spy.count(), 2);
  EXPECT_TRUE(log.lines().isEmpty());
}

}  // namespace
