#include "utils/json_util.h"

#include <QJsonDocument>

#include "utils/errors.h"

namespace scrivo {
namespace {
// Deeper nesting than any reply needs; refusing it keeps a hostile body from exhausting the stack
// of the recursive steps that read the result.
constexpr std::size_t kMaxDepth = 256;
}  // namespace

Json parseJson(const QByteArray& text) {
  bool tooDeep = false;
  const Json::parser_callback_t limitDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
    if (static_cast<std::size_t>(depth) > kMaxDepth) tooDeep = true;
    return !tooDeep;
  };
  try {
    Json value = Json::parse(text.constData(), text.constData() + text.size(), limitDepth);
    if (tooDeep) throw FormatException(QStringLiteral("Nesting too deep"));
    return value;
  } catch (const Json::parse_error& error) {
    const qsizetype position = static_cast<qsizetype>(error.byte);
    if (position > text.size())
      throw FormatException(QStringLiteral("Unexpected end of input (at character %1)").arg(position));
    throw FormatException(QStringLiteral("Unexpected character (at character %1)").arg(position));
  } catch (const Json::exception& error) {
    throw FormatException(QString::fromUtf8(error.what()));
  }
}

Json parseJsonObject(const QByteArray& text) {
  Json value = parseJson(text);
  if (!value.is_object()) throw TypeError(jsonKindName(value), QStringLiteral("an object"));
  return value;
}

QString jsonKindName(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return QStringLiteral("null");
    case Json::value_t::boolean: return QStringLiteral("a true or false value");
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return QStringLiteral("a whole number");
    case Json::value_t::number_float: return QStringLiteral("a number");
    case Json::value_t::string: return QStringLiteral("a text");
    case Json::value_t::array: return QStringLiteral("a list");
    case Json::value_t::object: return QStringLiteral("an object");
    default: return QStringLiteral("a value of no known kind");
  }
}

QString jsonText(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return QStringLiteral("null");
    case Json::value_t::string: return fromStd(value.get<std::string>());
    case Json::value_t::array: return QStringLiteral("[...]");
    case Json::value_t::object: return QStringLiteral("{...}");
    default: return fromStd(value.dump());
  }
}

const Json& member(const Json& object, const char* key) {
  static const Json kNull;
  if (!object.is_object()) return kNull;
  auto it = object.find(key);
  return it == object.end() ? kNull : *it;
}

bool isTrue(const Json& value) { return value.is_boolean() && value.get<bool>(); }

std::optional<QString> textMember(const Json& object, const char* key) {
  const Json& value = member(object, key);
  if (value.is_null()) return std::nullopt;
  if (!value.is_string()) throw TypeError(jsonKindName(value), QStringLiteral("a text"));
  return fromStd(value.get<std::string>());
}

std::optional<QString> textIfText(const Json& object, const char* key) {
  const Json& value = member(object, key);
  if (!value.is_string()) return std::nullopt;
  return fromStd(value.get<std::string>());
}

std::optional<QString> textFormOf(const Json& object, const char* key) {
  const Json& value = member(object, key);
  if (value.is_null()) return std::nullopt;
  return jsonText(value);
}

QByteArray toBody(const Json& value) { return QByteArray::fromStdString(value.dump()); }

Json fromVariant(const QVariant& value) {
  const QByteArray text = QJsonDocument::fromVariant(QVariantList{value}).toJson(QJsonDocument::Compact);
  try {
    return parseJson(text).at(0);
  } catch (const std::exception&) {
    return Json();
  }
}

QVariant toVariant(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return QVariant();
    case Json::value_t::boolean: return value.get<bool>();
    case Json::value_t::number_integer: return QVariant::fromValue<qlonglong>(value.get<qint64>());
    case Json::value_t::number_unsigned: return QVariant::fromValue<qulonglong>(value.get<quint64>());
    case Json::value_t::number_float: return value.get<double>();
    case Json::value_t::string: return fromStd(value.get<std::string>());
    case Json::value_t::array: {
      QVariantList list;
      for (const auto& element : value) list.append(toVariant(element));
      return list;
    }
    case Json::value_t::object: {
      QVariantMap map;
      for (auto it = value.begin(); it != value.end(); ++it) map.insert(fromStd(it.key()), toVariant(it.value()));
      return map;
    }
    default: return QVariant();
  }
}

}  // namespace scrivo
