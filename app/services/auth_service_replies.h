#pragma once
// Reading the session service's backend replies; shared by its session part and its account
// operations (auth_service.cpp, auth_service_account.cpp).
#include <QString>
#include <exception>
#include <optional>
#include <string>

#include "services/app_http.h"
#include "utils/errors.h"
#include "utils/json_util.h"

namespace scrivo::auth_replies {

inline QString errorText(const std::exception_ptr& error) { return describeCurrentException(error); }
inline std::string utf8(const QString& text) { return text.toStdString(); }

// A member that must be an object or absent.
inline const Json* objectMember(const Json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  if (!it->is_object()) throw TypeError(jsonKindName(*it), QStringLiteral("an object"));
  return &*it;
}

// The reply's "message" when it is a text.
inline std::optional<QString> messageOf(const Json& reply) { return textIfText(reply, "message"); }

inline QString messageForLog(const Json& reply) { return messageOf(reply).value_or(QStringLiteral("null")); }

inline bool succeeded(const HttpResponse& response, const Json& reply, int status = 200) {
  return response.statusCode == status && isTrue(member(reply, "success"));
}

}  // namespace scrivo::auth_replies
