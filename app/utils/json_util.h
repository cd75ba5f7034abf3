#pragma once
// Wire JSON: nlohmann::ordered_json keeps key order and tells 1 from 1.0. Every backend reply and
// every stored JSON text is decoded here, with a nesting limit; decoding failures and members of the
// wrong type raise the application's FormatException and TypeError.
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <nlohmann/json.hpp>
#include <optional>

namespace scrivo {

using Json = nlohmann::ordered_json;

// Decodes text as JSON; FormatException when it is not JSON or nests deeper than any reply needs.
Json parseJson(const QByteArray& text);
// Decodes text that must hold a JSON object; FormatException or TypeError otherwise.
Json parseJsonObject(const QByteArray& text);

// The kind of a value as the error texts name it ("a whole number", "a text", "a list", ...).
QString jsonKindName(const Json& value);

// The text form of a value: a string as it stands, numbers and booleans as written (8000 and
// 8000.0 stay apart), null as "null". A list or a map is "[...]" or "{...}": a backend value never
// reaches a message whole.
QString jsonText(const Json& value);

// The member `key` of an object, or null when the value is no object or lacks the member.
const Json& member(const Json& object, const char* key);
bool isTrue(const Json& value);
// The three ways a text member is read:
// A member that must be text when present: nothing when absent or null, TypeError otherwise.
std::optional<QString> textMember(const Json& object, const char* key);
// A member read as text only when it is one: nothing for any other value, and for a value that is
// no object.
std::optional<QString> textIfText(const Json& object, const char* key);
// Any value as its text form (jsonText): nothing only when absent or null.
std::optional<QString> textFormOf(const Json& object, const char* key);

QByteArray toBody(const Json& value);
// The JSON-to-QVariant bridge for QML.
Json fromVariant(const QVariant& value);
QVariant toVariant(const Json& value);

inline std::string toStd(const QString& text) { return text.toStdString(); }
inline QString fromStd(const std::string& text) { return QString::fromStdString(text); }

}  // namespace scrivo
