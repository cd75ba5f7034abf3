#include "l10n/localized_texts.h"

#include <QHash>
#include <type_traits>
#include <utility>

#include "utils/debug_log.h"

namespace scrivo {

namespace {

using Getter = QString (AppLocalizations::*)() const;
using Method = QString (*)(const AppLocalizations&, const QVariantList&);

struct MethodEntry {
  int arity;
  Method call;
};

// An argument given by name, as the member's parameter type takes it.
template <typename T>
T argumentAs(const QVariant& value);
template <>
QString argumentAs<QString>(const QVariant& value) {
  return value.toString();
}
template <>
int argumentAs<int>(const QVariant& value) {
  return value.toInt();
}
template <>
QVariant argumentAs<QVariant>(const QVariant& value) {
  return value;
}

template <typename... Parameters>
constexpr int arityOf(QString (AppLocalizations::*)(Parameters...) const) {
  return sizeof...(Parameters);
}

template <typename... Parameters, std::size_t... I>
QString callWith(const AppLocalizations& table, QString (AppLocalizations::*member)(Parameters...) const,
                 const QVariantList& arguments, std::index_sequence<I...>) {
  return (table.*member)(argumentAs<std::remove_cvref_t<Parameters>>(arguments.at(I))...);
}

template <auto member>
QString callByName(const AppLocalizations& table, const QVariantList& arguments) {
  return callWith(table, member, arguments, std::make_index_sequence<arityOf(member)>());
}

const QHash<QString, Getter>& getters() {
  static const QHash<QString, Getter> table{
#define SCRIVO_MESSAGE(key) {QStringLiteral(#key), &AppLocalizations::key},
#define SCRIVO_MESSAGE_FN(key, parameters, arguments)
#include "l10n/message_names.def"
  };
  return table;
}

const QHash<QString, MethodEntry>& methods() {
  static const QHash<QString, MethodEntry> table{
#define SCRIVO_MESSAGE(key)
#define SCRIVO_MESSAGE_FN(key, parameters, arguments) \
  {QStringLiteral(#key), {arityOf(&AppLocalizations::key), &callByName<&AppLocalizations::key>}},
#include "l10n/message_names.def"
  };
  return table;
}

}  // namespace

LocalizedTexts::LocalizedTexts(std::shared_ptr<const AppLocalizations> table, QObject* parent)
    : QObject(parent), table_(std::move(table)) {}

QString LocalizedTexts::text(const QString& name) const {
  const auto it = getters().constFind(name);
  if (it == getters().constEnd()) {
    debugLog(QStringLiteral("Unknown message key: ") + name);
    return {};
  }
  return (table_.get()->*(it.value()))();
}

QString LocalizedTexts::message(const QString& name, const QVariantList& arguments) const {
  const auto it = methods().constFind(name);
  if (it == methods().constEnd()) {
    debugLog(QStringLiteral("Unknown message key: ") + name);
    return {};
  }
  if (arguments.size() != it->arity) {
    debugLog(QStringLiteral("Message ") + name + QStringLiteral(" takes ") + QString::number(it->arity) +
             QStringLiteral(" arguments, got ") + QString::number(arguments.size()));
    return {};
  }
  return it->call(*table_, arguments);
}

const QStringList& LocalizedTexts::getterNames() {
  static const QStringList names{
#define SCRIVO_MESSAGE(key) QStringLiteral(#key),
#define SCRIVO_MESSAGE_FN(key, parameters, arguments)
#include "l10n/message_names.def"
  };
  return names;
}

const QStringList& LocalizedTexts::methodNames() {
  static const QStringList names{
#define SCRIVO_MESSAGE(key)
#define SCRIVO_MESSAGE_FN(key, parameters, arguments) QStringLiteral(#key),
#include "l10n/message_names.def"
  };
  return names;
}

}  // namespace scrivo
