#pragma once
// Small helpers the engine's backend clients share: reading a reply body as one JSON object, the
// text form of JSON values, and the JSON-to-QVariant bridge for QML.
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <nlohmann/json.hpp>

#include "services/app_http.h"

namespace scrivo {

using Json = nlohmann::ordered_json;

// The body as a JSON object. Text that is not JSON raises FormatException, JSON of another kind
// raises TypeError.
Json parseJsonObject(const QByteArray& body);

// A JSON value turned into text: a string as it is, numbers and booleans in their usual form
// (8000 and 8000.0 stay apart), null as "null", containers as compact JSON.
QString jsonText(const Json& value);

// The member `key` of an object, or null when the value is no object or lacks the member.
const Json& member(const Json& object, const char* key);

bool isTrue(const Json& value);
bool isSuccessStatus(int status);

QByteArray toBody(const Json& value);
Json fromVariant(const QVariant& value);
QVariant toVariant(const Json& value);

// HTTP methods as values (GCC 12 rejects string literals as arguments inside co_await).
namespace method {
inline const QByteArray get{"GET"};
inline const QByteArray post{"POST"};
inline const QByteArray put{"PUT"};
inline const QByteArray patch{"PATCH"};
inline const QByteArray del{"DELETE"};
}  // namespace method

// "Content-Type": "application/json" and, with a token, "Authorization": "Bearer <token>".
HttpHeaders jsonHeaders(const std::optional<QString>& accessToken);

// The name of a JSON value's type in the form the type errors use.
QString replyTypeName(const Json& value);

}  // namespace scrivo
