#pragma once
// The user's interface language: a chosen language code, or follow the system's language.
#include <QCoroTask>
#include <QLocale>
#include <QObject>
#include <QString>
#include <optional>

namespace scrivo {

class LocaleService : public QObject {
  Q_OBJECT
  // The chosen language code; empty while following the system.
  Q_PROPERTY(QString localeCode READ localeCode NOTIFY changed)
  Q_PROPERTY(bool followSystem READ followSystem NOTIFY changed)
  Q_PROPERTY(QString currentCode READ currentCode NOTIFY changed)

 public:
  explicit LocaleService(QObject* parent = nullptr);

  // The interface languages, in the order the settings screen lists them.
  static const QStringList& supportedLanguageCodes();

  std::optional<QString> locale() const { return locale_; }
  QString localeCode() const { return locale_.value_or(QString()); }
  bool followSystem() const { return followSystem_; }
  // "system" while following the system; else the chosen code; else the platform's mapped code.
  QString currentCode() const;

  QCoro::Task<> initialize();
  QCoro::Task<> setLocaleCode(QString code);

  // The platform's current language, mapped to a supported one.
  static QString resolvePlatformLocale();
  // The locale's language code when supported; any Chinese gives "zh"; everything else "en".
  static QString mapToSupportedLocale(const QLocale& locale);

#ifdef SCRIVO_TEST_SEAMS
  // Tests fix the platform's locale here; nothing restores the system's.
  static void setPlatformLocaleForTesting(std::optional<QLocale> locale);
#endif

 Q_SIGNALS:
  void changed();

 private:
  void loadLocale();

  std::optional<QString> locale_;
  bool followSystem_ = false;
};

}  // namespace scrivo
