#include "l10n/toolkit_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace scrivo {

bool useToolkitTranslation(const QString& languageCode) {
  static std::unique_ptr<QTranslator> installed;
  if (installed) {
    QCoreApplication::removeTranslator(installed.get());
    installed.reset();
  }
  if (languageCode == QLatin1String("en") || !QCoreApplication::instance()) return false;
  auto translator = std::make_unique<QTranslator>();
  // QLocale("zh") finds qtbase_zh_CN.
  if (!translator->load(QLocale(languageCode), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  QCoreApplication::installTranslator(translator.get());
  installed = std::move(translator);
  return true;
}

}  // namespace scrivo
