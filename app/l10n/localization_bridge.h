#pragma once
// The message table of the interface language, for QML. Views read getters as properties of `texts`
// (`L10n.texts.settingsTitle`) and call methods on it (`L10n.texts.welcomeUser(name)`); both
// re-evaluate when the language changes, because `texts` is replaced then. `text(name)` and
// `message(name, args)` reach any key by its name.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

#include "l10n/app_localizations.h"
#include "l10n/localized_texts.h"

class QQmlEngine;

namespace scrivo {

class LocalizationBridge : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString language READ language NOTIFY languageChanged)
  Q_PROPERTY(bool layoutMirrored READ layoutMirrored NOTIFY languageChanged)
  Q_PROPERTY(scrivo::LocalizedTexts* texts READ texts NOTIFY languageChanged)

 public:
  // `languageCode` must be one of the eight table languages; anything else starts in English.
  explicit LocalizationBridge(const QString& languageCode = QStringLiteral("en"), QObject* parent = nullptr);
  ~LocalizationBridge() override;

  QString language() const { return language_; }
  // Right-to-left languages (Arabic) mirror the layout.
  bool layoutMirrored() const;
  LocalizedTexts* texts() const { return texts_; }
  const AppLocalizations& table() const { return texts_->table(); }

  Q_INVOKABLE QString text(const QString& name) const { return texts_->text(name); }
  Q_INVOKABLE QString message(const QString& name, const QVariantList& arguments) const {
    return texts_->message(name, arguments);
  }
  Q_INVOKABLE QStringList getterNames() const { return LocalizedTexts::getterNames(); }
  Q_INVOKABLE QStringList methodNames() const { return LocalizedTexts::methodNames(); }

  // Registers the current table for the engine (and again at every change of language), so
  // AppLocalizations::of finds it from any object the engine created.
  void registerWith(QQmlEngine* engine);

 public Q_SLOTS:
  // Switches to the table of `languageCode` (one of the eight codes). Returns false, and changes
  // nothing, for a code without a table.
  bool setLanguage(const QString& languageCode);

 Q_SIGNALS:
  void languageChanged();

 private:
  void registerTable();

  QString language_;
  LocalizedTexts* texts_ = nullptr;
  QPointer<QQmlEngine> engine_;
};

}  // namespace scrivo
