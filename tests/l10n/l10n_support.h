#pragma once
// Shared helpers of the message table tests: the eight languages, the texts given verbatim
// (verbatim_texts.json beside this file), and calls of a method by name through its QML face.
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <ostream>
#include <vector>

#include "l10n/app_localizations.h"
#include "l10n/localized_texts.h"
#include "support/test_paths.h"

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace scrivo::test {

inline const QStringList& allLanguages() {
  static const QStringList codes{"ar", "de", "en", "es", "fr", "ja", "ru", "zh"};
  return codes;
}

inline std::shared_ptr<const AppLocalizations> tableOf(const QString& code) {
  return std::shared_ptr<const AppLocalizations>(lookupAppLocalizations(code));
}

// One piece of a template: fixed text, or the argument of that name.
struct TemplatePiece {
  QString text;
  QString argument;  // empty for fixed text
};

struct VerbatimText {
  QString key;
  QString language;
  bool isMethod = false;
  QString text;                          // getters
  std::vector<TemplatePiece> pieces;     // methods
};

inline std::vector<VerbatimText> loadVerbatimTexts() {
  QFile file(sourceDir() + QStringLiteral("/tests/l10n/verbatim_texts.json"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  std::vector<VerbatimText> texts;
  for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).array()) {
    const QJsonObject entry = value.toObject();
    VerbatimText text{entry["key"].toString(), entry["language"].toString()};
    if (entry.contains("template")) {
      text.isMethod = true;
      for (const QJsonValue& piece : entry["template"].toArray()) {
        if (piece.isString()) text.pieces.push_back({piece.toString(), {}});
        else text.pieces.push_back({{}, piece.toObject()["arg"].toString()});
      }
    } else {
      text.text = entry["text"].toString();
    }
    texts.push_back(std::move(text));
  }
  return texts;
}

// The invokable of a method on the QML face: its parameter names and types in order.
inline QMetaMethod invokableOf(const QString& name) {
  const QMetaObject& meta = LocalizedTexts::staticMetaObject;
  for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
    const QMetaMethod method = meta.method(i);
    if (QString::fromLatin1(method.name()) == name) return method;
  }
  return {};
}

inline QStringList parameterNames(const QString& method) {
  QStringList names;
  for (const QByteArray& name : invokableOf(method).parameterNames()) names.append(QString::fromLatin1(name));
  return names;
}

inline bool takesNumber(const QString& method, int index) {
  return invokableOf(method).parameterType(index) == QMetaType::Int;
}

inline QString call(const AppLocalizations& table, const QString& method, const QVariantList& arguments) {
  return LocalizedTexts(std::shared_ptr<const AppLocalizations>(&table, [](const AppLocalizations*) {}))
      .message(method, arguments);
}

}  // namespace scrivo::test
