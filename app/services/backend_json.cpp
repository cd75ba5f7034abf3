#include "services/backend_json.h"

#include <QJsonDocument>

#include "utils/errors.h"
#include "utils/json_util.h"

namespace scrivo {

Json parseJsonObject(const QByteArray& body) { return decodeJsonObject(body); }

QString replyTypeName(const Json& value) { return jsonTypeName(value); }

QString jsonText(const Json& value) {
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  if (value.is_null()) return QStringLiteral("null");
  return QString::fromStdString(value.dump());
}

const Json& member(const Json& object, const char* key) {
  static const Json kNull;
  if (!object.is_object()) return kNull;
  auto it = object.find(key);
  return it == object.end() ? kNull : *it;
}

bool isTrue(const Json& value) { return value.is_boolean() && value.get<bool>(); }

bool isSuccessStatus(int status) { return status >= 200 && status <= 299; }

QByteArray toBody(const Json& value) { return QByteArray::fromStdString(value.dump()); }

Json fromVariant(const QVariant& value) {
  const QByteArray text = QJsonDocument::fromVariant(QVariantList{value}).toJson(QJsonDocument::Compact);
  try {
    return Json::parse(text.constData(), text.constData() + text.size()).at(0);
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
    case Json::value_t::string: return QString::fromStdString(value.get<std::string>());
    case Json::value_t::array: {
      QVariantList list;
      for (const auto& element : value) list.append(toVariant(element));
      return list;
    }
    case Json::value_t::object: {
      QVariantMap map;
      for (auto it = value.begin(); it != value.end(); ++it) map.insert(QString::fromStdString(it.key()), toVariant(it.value()));
      return map;
    }
    default: return QVariant();
  }
}

HttpHeaders jsonHeaders(const std::optional<QString>& accessToken) {
  HttpHeaders headers{{"Content-Type", "application/json"}};
  if (accessToken) headers.append({"Authorization", "Bearer " + accessToken->toUtf8()});
  return headers;
}

}  // namespace scrivo
