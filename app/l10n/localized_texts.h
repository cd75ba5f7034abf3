#pragma once
// QML face of one message table: every getter is a constant property and every method an invokable of
// the same name, both made from message_names.def. The bridge hands out a new object on each language
// change, so bindings that read through it re-evaluate.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>

#include "l10n/app_localizations.h"

namespace scrivo {

class LocalizedTexts : public QObject {
  Q_OBJECT

 public:
  explicit LocalizedTexts(std::shared_ptr<const AppLocalizations> table, QObject* parent = nullptr);

  const AppLocalizations& table() const { return *table_; }
  const std::shared_ptr<const AppLocalizations>& sharedTable() const { return table_; }

  // A getter by name; an empty text (and a log line) for a name that is no getter.
  Q_INVOKABLE QString text(const QString& name) const;
  // A method by name with its arguments in order; an empty text (and a log line) for an unknown
  // name or a wrong number of arguments.
  Q_INVOKABLE QString message(const QString& name, const QVariantList& arguments) const;

  // Names of the getters and of the methods, in table order.
  static const QStringList& getterNames();
  static const QStringList& methodNames();

#define SCRIVO_MESSAGE(key)                    \
  Q_PROPERTY(QString key READ key CONSTANT)   \
  QString key() const { return table_->key(); }
#define SCRIVO_MESSAGE_FN(key, parameters, arguments) \
  Q_INVOKABLE QString key parameters const { return table_->key arguments; }
#include "l10n/message_names.def"

 private:
  std::shared_ptr<const AppLocalizations> table_;
};

}  // namespace scrivo
