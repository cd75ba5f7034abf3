#include "utils/json_util.h"

#include <QStringList>

#include "utils/errors.h"

namespace scrivo {
namespace {
// Deeper nesting than any reply needs; refusing it keeps a hostile body from exhausting the stack
// of the recursive steps that read the result.
constexpr std::size_t kMaxDepth = 256;
}  // namespace

Json decodeJson(const QByteArray& text) {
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

Json decodeJsonObject(const QByteArray& text) {
  Json value = decodeJson(text);
  if (!value.is_object()) throw TypeError(jsonTypeName(value), QStringLiteral("Map<String, dynamic>"));
  return value;
}

QString jsonTypeName(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return QStringLiteral("Null");
    case Json::value_t::boolean: return QStringLiteral("bool");
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return QStringLiteral("int");
    case Json::value_t::number_float: return QStringLiteral("double");
    case Json::value_t::string: return QStringLiteral("String");
    case Json::value_t::array: return QStringLiteral("List<dynamic>");
    case Json::value_t::object: return QStringLiteral("_Map<String, dynamic>");
    default: return QStringLiteral("Object");
  }
}

QString jsonValueText(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return QStringLiteral("null");
    case Json::value_t::string: return fromStd(value.get<std::string>());
    case Json::value_t::array: {
      QStringList items;
      for (const Json& item : value) items.append(jsonValueText(item));
      return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    case Json::value_t::object: {
      QStringList items;
      for (const auto& [key, item] : value.items()) items.append(fromStd(key) + QStringLiteral(": ") + jsonValueText(item));
      return QLatin1Char('{') + items.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    default: return fromStd(value.dump());
  }
}

std::optional<QString> optionalStringMember(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) throw TypeError(jsonTypeName(*it), QStringLiteral("String"));
  return fromStd(it->get<std::string>());
}

}  // namespace scrivo
