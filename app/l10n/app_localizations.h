#pragma once
// The message table of the user interface: one member per key of message_names.def, answered by one
// table per language (app_localizations_<code>.cpp). Getters return fixed texts; methods join the
// fixed pieces of their language's template with their arguments: a whole number as plain ASCII
// digits, a text unchanged, any other value by its text form. There are no plural or select forms.
#include <QFuture>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "utils/errors.h"

class QObject;

namespace scrivo {

// A locale as the message table sees it: language code, optional script and country.
struct LocaleCode {
  QString languageCode;
  QString scriptCode;
  QString countryCode;

  LocaleCode() = default;
  explicit LocaleCode(QString language, QString script = {}, QString country = {});
  // Language and country of a QLocale; the script only where the locale's name needs one.
  static LocaleCode fromQLocale(const QLocale& locale);

  // The language code with a deprecated subtag replaced ("iw" becomes "he", "in" becomes "id").
  QString canonicalLanguageCode() const;
  // "zh_Hant_TW": the canonical language code, then script and country where present, joined by "_".
  QString toString() const;
};

// The error of a table lookup for a language that has no table. Its text form is the message itself.
class LocalizationError : public ScrivoError {
 public:
  using ScrivoError::ScrivoError;
  QString toString() const override { return message(); }
};

class AppLocalizationsDelegate;

class AppLocalizations {
 public:
  virtual ~AppLocalizations() = default;

  // The table registered for `context`: for the object itself, one of its QObject parents, or the
  // QML engine that created it. Nothing when none is registered.
  static const AppLocalizations* of(const QObject* context);
  // Registers `table` for `scope` (an engine, a window, any QObject) until it is replaced,
  // unregistered, or `scope` is destroyed.
  static void registerFor(QObject* scope, std::shared_ptr<const AppLocalizations> table);
  static void unregisterFor(const QObject* scope);

  // The loading hook through which the UI obtains the table for its locale.
  static const AppLocalizationsDelegate delegate;
  // The languages the UI offers, in the order it matches them against the system's preferences.
  static QStringList supportedLanguageCodes();

  // One member per key of message_names.def. moc reads an included file only once per run and needs
  // the list for the QML face (localized_texts.h), so it does not see it here.
#ifndef Q_MOC_RUN
#define SCRIVO_MESSAGE(key) virtual QString key() const = 0;
#define SCRIVO_MESSAGE_FN(key, parameters, arguments) virtual QString key parameters const = 0;
#include "l10n/message_names.def"
#endif

 protected:
  // The text form of an argument of any type.
  static QString textForm(const QVariant& value);
};

class AppLocalizationsDelegate {
 public:
  // Whether the locale's language code, after deprecated subtags are replaced, has a table.
  bool isSupported(const LocaleCode& locale) const;
  bool isSupported(const QLocale& locale) const { return isSupported(LocaleCode::fromQLocale(locale)); }
  // Already finished when returned: the table of lookupAppLocalizations, or its error.
  QFuture<std::shared_ptr<AppLocalizations>> load(const LocaleCode& locale) const;
  QFuture<std::shared_ptr<AppLocalizations>> load(const QLocale& locale) const {
    return load(LocaleCode::fromQLocale(locale));
  }
  // The tables hold no state, so a rebuild with the same locale never needs a new one.
  bool shouldReload(const AppLocalizationsDelegate& old) const;
};

// A new table for the locale's language; script and country play no part. Throws LocalizationError
// when the language has no table.
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const LocaleCode& locale);
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QLocale& locale);
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QString& languageCode,
                                                         const QString& scriptCode = {},
                                                         const QString& countryCode = {});

}  // namespace scrivo
