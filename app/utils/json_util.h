#pragma once
// Wire JSON: nlohmann::ordered_json keeps key order and tells 1 from 1.0. Decoding failures and
// members of the wrong type raise the application's FormatException and TypeError.
#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace scrivo {

using Json = nlohmann::ordered_json;

// Decodes text as JSON; FormatException when it is not JSON.
Json decodeJson(const QByteArray& text);
// Decodes text that must hold a JSON object; FormatException or TypeError otherwise.
Json decodeJsonObject(const QByteArray& text);

// The type name of a value as the error texts give it ("int", "String", "List<dynamic>", ...).
QString jsonTypeName(const Json& value);

// The text form of any value: a string as it stands, numbers and booleans as written, lists and
// maps as "[a, b]" and "{k: v}".
QString jsonValueText(const Json& value);

// A member that must be text when present: nothing when absent or null, TypeError otherwise.
std::optional<QString> optionalStringMember(const Json& object, const char* key);

inline std::string toStd(const QString& text) { return text.toStdString(); }
inline QString fromStd(const std::string& text) { return QString::fromStdString(text); }

}  // namespace scrivo
