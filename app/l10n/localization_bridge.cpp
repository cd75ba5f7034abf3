#include "l10n/localization_bridge.h"

#include "l10n/toolkit_translation.h"

#include <QQmlEngine>

namespace scrivo {

namespace {

// The table for a code, through the loading hook the UI uses; nothing for a code without a table.
std::shared_ptr<AppLocalizations> loadTable(const QString& languageCode) {
  const LocaleCode locale(languageCode);
  if (!AppLocalizations::delegate.isSupported(locale)) return nullptr;
  return AppLocalizations::delegate.load(locale).result();
}

}  // namespace

LocalizationBridge::LocalizationBridge(const QString& languageCode, QObject* parent) : QObject(parent) {
  auto table = loadTable(languageCode);
  language_ = table ? languageCode : QStringLiteral("en");
  if (!table) table = loadTable(language_);
  texts_ = new LocalizedTexts(std::move(table), this);
  QQmlEngine::setObjectOwnership(texts_, QQmlEngine::CppOwnership);
  useToolkitTranslation(language_);
}

LocalizationBridge::~LocalizationBridge() {
  if (engine_) AppLocalizations::unregisterFor(engine_);
}

bool LocalizationBridge::layoutMirrored() const { return language_ == QLatin1String("ar"); }

void LocalizationBridge::registerWith(QQmlEngine* engine) {
  engine_ = engine;
  registerTable();
}

bool LocalizationBridge::setLanguage(const QString& languageCode) {
  if (languageCode == language_) return true;
  auto table = loadTable(languageCode);
  if (!table) return false;
  LocalizedTexts* previous = texts_;
  language_ = languageCode;
  texts_ = new LocalizedTexts(std::move(table), this);
  QQmlEngine::setObjectOwnership(texts_, QQmlEngine::CppOwnership);
  registerTable();
  useToolkitTranslation(language_);
  Q_EMIT languageChanged();
  // Bindings drop the old object once they re-evaluate; delete it after they had the chance.
  previous->deleteLater();
  return true;
}

void LocalizationBridge::registerTable() {
  if (engine_) AppLocalizations::registerFor(engine_, texts_->sharedTable());
}

}  // namespace scrivo
