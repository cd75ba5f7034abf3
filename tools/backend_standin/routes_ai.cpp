// The AI paths of the stand-in: transformation, custom hotkeys and their runs, activity history.
// Answers are deterministic functions of the input, the type, the sentiment and the style.
#include <QRegularExpression>

#include "routes_engine.h"
#include "routes_stats.h"

namespace scrivo::standin {
namespace {
QString idText(const Json& value) {
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  return QString::fromStdString(value.dump());
}

QString squeeze(const QString& input) { return input.simplified(); }

QStringList sentences(const QString& input) {
  static const QRegularExpression boundary(QStringLiteral("(?<=[.!?])\\s+"));
  QStringList parts;
  for (const QString& part : squeeze(input).split(boundary, Qt::SkipEmptyParts)) parts.append(part.trimmed());
  return parts;
}

QString sentenceCase(QString sentence) {
  if (!sentence.isEmpty()) sentence[0] = sentence[0].toUpper();
  if (!sentence.isEmpty() && !QStringLiteral(".!?").contains(sentence.back())) sentence += QLatin1Char('.');
  return sentence;
}

QString transform(const QString& type, const QString& input, const QString& sentiment, const QString& style) {
  const QStringList parts = sentences(input);
  if (type == QStringLiteral("rewrite")) {
    QStringList rewritten;
    for (const QString& part : parts) rewritten.append(sentenceCase(part));
    return QStringLiteral("Rewritten: ") + rewritten.join(QLatin1Char(' '));
  }
  if (type == QStringLiteral("summarize")) {
    QStringList bullets;
    for (const QString& part : parts.mid(0, 3)) bullets.append(QStringLiteral("• ") + sentenceCase(part));
    return bullets.join(QLatin1Char('\n'));
  }
  if (type == QStringLiteral("explain"))
    return QStringLiteral("In simple terms: ") + sentenceCase(parts.value(0, squeeze(input)));
  // email_reply
  const QString topic = parts.value(0, squeeze(input));
  QString reply = QStringLiteral("Hello,\n\n");
  if (sentiment == QStringLiteral("negative"))
    reply += QStringLiteral("Thank you for your message. I have to disagree regarding: ") + topic;
  else
    reply += QStringLiteral("Thank you for your message. I am happy to help with: ") + topic;
  if (!style.isEmpty()) reply += QStringLiteral("\n\n(Written in the style: ") + style + QLatin1Char(')');
  return reply + QStringLiteral("\n\nBest regards");
}

Response tooLong(int maxChars) {
  return Response::json(400, Json{{"success", false},
                                  {"code", "input_too_long"},
                                  {"maxChars", maxChars},
                                  {"message", utf8(QStringLiteral("Input too long, max %1 characters").arg(maxChars))}});
}

Json historyJson(const EngineState::HistoryEntry& entry) {
  return Json{{"id", entry.id},
              {"createdAt", utf8(entry.createdAt.toUTC().toString(Qt::ISODateWithMs))},
              {"transformationType", utf8(entry.transformationType)},
              {"queryType", utf8(entry.queryType)},
              {"inputText", utf8(entry.inputText)},
              {"outputText", utf8(entry.outputText)}};
}

Json defaultHotkeys() {
  return Json::array({Json{{"key_combination", "cmd+alt+t"}, {"name", "Rewrite"}, {"description", "Rewrite the selected text clearly"}},
                      Json{{"key_combination", "cmd+alt+r"}, {"name", "Positive reply"}, {"description", "Write a positive e-mail reply"}},
                      Json{{"key_combination", "cmd+alt+shift+r"}, {"name", "Negative reply"}, {"description", "Write a critical e-mail reply"}},
                      Json{{"key_combination", "cmd+alt+s"}, {"name", "Summarize"}, {"description", "Summarize into three bullet points"}},
                      Json{{"key_combination", "cmd+alt+e"}, {"name", "Explain"}, {"description", "Explain the text in simple terms"}}});
}

const QStringList kActionTypes{QStringLiteral("custom_prompt"), QStringLiteral("transform_text"),
                               QStringLiteral("generate_text"), QStringLiteral("translate")};

QString fillTemplate(QString prompt, const QString& input) {
  for (const char* placeholder : {"{{-}}", "{{ct}}", "{{st}}", "{{selectedText}}", "{{text}}"})
    prompt.replace(QString::fromLatin1(placeholder), input);
  return prompt;
}

QString runCustom(const Json& hotkey, const QString& input) {
  const QString action = text(hotkey, "action_type");
  const QString filled = fillTemplate(text(hotkey, "prompt_template"), input);
  if (action == QStringLiteral("translate")) return QStringLiteral("[translated] ") + filled;
  if (action == QStringLiteral("generate_text")) return QStringLiteral("[generated] ") + filled;
  if (action == QStringLiteral("transform_text")) return QStringLiteral("[transformed] ") + filled;
  return QStringLiteral("[custom] ") + filled;
}

Json* findHotkey(EngineState::UserData& user, const QString& id) {
  for (Json& hotkey : user.hotkeys)
    if (idText(hotkey["id"]) == id) return &hotkey;
  return nullptr;
}

// Checks the editor's five fields; an empty text when they are fine.
QString invalidFields(const Json& body, EngineState::UserData& user, const QString& exceptId) {
  const QString name = text(body, "name").trimmed();
  const QString combination = text(body, "key_combination").trimmed().toLower();
  if (name.isEmpty() || combination.isEmpty()) return QStringLiteral("Name and key combination are required");
  if (!kActionTypes.contains(text(body, "action_type"))) return QStringLiteral("Invalid action type");
  for (const Json& hotkey : user.hotkeys)
    if (idText(hotkey.at("id")) != exceptId && text(hotkey, "key_combination").toLower() == combination)
      return QStringLiteral("A hotkey with this key combination already exists");
  return {};
}

#define SIGNED_IN(email)                                      \
  auto who = engineUser(request, server);                     \
  if (auto* refusal = std::get_if<Response>(&who)) return *refusal; \
  const QString email = std::get<QString>(who)

}  // namespace

void installAiRoutes(Server& srv) {
  srv.api("POST", "/ai/transform", [](const Request& request, Server& server) {
    SIGNED_IN(email);
    auto& state = server.state<EngineState>();
    const Json body = request.json().value_or(Json::object());
    const QString input = text(body, "inputText");
    const QString type = text(body, "transformationType");
    if (input.trimmed().isEmpty()) return engineFailure(400, QStringLiteral("inputText is required"));
    static const QStringList types{QStringLiteral("rewrite"), QStringLiteral("summarize"), QStringLiteral("explain"),
                                   QStringLiteral("email_reply")};
    if (!types.contains(type)) return engineFailure(400, QStringLiteral("Invalid transformation type"));
    const QString reported = type == QStringLiteral("email_reply") && text(body, "email_sentiment") == QStringLiteral("negative")
                                 ? QStringLiteral("email_reply_negative")
                                 : type;
    if (input.size() > state.maxInputChars) {
      recordServedRequest(server, email, reported, QStringLiteral("text_transformation"), input, {}, false);
      return tooLong(state.maxInputChars);
    }
    const QString sentiment = text(body, "email_sentiment");
    const QString style = text(body, "email_style");
    const QString output = transform(type, input, sentiment, style);
    recordServedRequest(server, email, reported, QStringLiteral("text_transformation"), input, output, true);
    return Response::json(200, Json{{"success", true},
                                    {"data", Json{{"output_text", utf8(output)}, {"transformation_type", utf8(type)}}}});
  });

  srv.api("POST", "/ai/custom-hotkey", [](const Request& request, Server& server) {
    SIGNED_IN(email);
    auto& state = server.state<EngineState>();
    auto& user = state.of(email);
    const Json body = request.json().value_or(Json::object());
    const QString input = text(body, "clipboardText");
    Json* hotkey = findHotkey(user, body.contains("hotkeyId") ? idText(body["hotkeyId"]) : QString());
    if (!hotkey) return engineFailure(404, QStringLiteral("Hotkey not found"));
    if (input.size() > state.maxInputChars) {
      recordServedRequest(server, email, text(*hotkey, "name"), QStringLiteral("custom_hotkey"), input, {}, false);
      return tooLong(state.maxInputChars);
    }
    const QString output = runCustom(*hotkey, input);
    const Json& used = (*hotkey)["usage_count"];
    const qint64 count = used.is_number_integer() ? used.get<qint64>() : text(*hotkey, "usage_count").toLongLong();
    (*hotkey)["usage_count"] = count + 1;
    recordServedRequest(server, email, text(*hotkey, "name"), QStringLiteral("custom_hotkey"), input, output, true);
    return Response::json(200, Json{{"success", true}, {"data", Json{{"output_text", utf8(output)}}}});
  });

  srv.api("GET", "/hotkeys", [](const Request& request, Server& server) {
    SIGNED_IN(email);
    auto& user = server.state<EngineState>().of(email);
    Json hotkeys = Json::array();
    for (const Json& hotkey : user.hotkeys) hotkeys.push_back(hotkey);
    return Response::json(200, Json{{"success", true}, {"data", Json{{"hotkeys", hotkeys}, {"default_hotkeys", defaultHotkeys()}}}});
  });

  srv.api("POST", "/hotkeys", [](const Request& request, Server& server) {
    SIGNED_IN(email);
    auto& state = server.state<EngineState>();
    auto& user = state.of(email);
    const Json body = request.json().value_or(Json::object());
    if (const QString problem = invalidFields(body, user, {}); !problem.isEmpty())
      return engineFailure(problem.contains(QStringLiteral("already exists")) ? 409 : 400, problem);
    const Json settings = body.value("settings", Json::object());
    Json hotkey{{"id", state.nextHotkeyId++},
                {"name", utf8(text(body, "name").trimmed())},
                {"description", settings.is_object() ? settings.value("description", "") : ""},
                {"key_combination", utf8(text(body, "key_combination").trimmed())},
                {"action_type", utf8(text(body, "action_type"))},
                {"prompt_template", utf8(text(body, "prompt_template"))},
                {"settings", settings},
                {"is_active", 1},
                {"usage_count", "0"}};
    user.hotkeys.append(hotkey);
    return Response::json(201, Json{{"success", true}, {"message", "Hotkey created"}, {"data", hotkey}});
  });

  srv.api("PUT", "/hotkeys/{id}", [](const Request& request, Server& server) {
    SIGNED_IN(email);
    auto& user = server.state<EngineState>().of(email);
    Json* hotkey = findHotkey(user, request.params.value(QStringLiteral("id")));
    if (!hotkey) return engineFailure(404, QStringLiteral("Hotkey not found"));
    const Json body = request.json().value_or(Json::object());
    if (const QString problem = invalidFields(body, user, idText((*hotkey)["id"])); !problem.isEmpty())
      return engineFailure(problem.contains(QStringLiteral("already exists")) ? 409 : 400, problem);
    const Json settings = body.value("settings", Json::object());
    (*hotkey)["name"] = utf8(text(body, "name").trimmed());
    (*hotkey)["key_combination"] = utf8(text(body, "key_combination").trimmed());
    (*hotkey)["prompt_template"] = utf8(text(body, "prompt_template"));
    (*hotkey)["action_type"] = utf8(text(body, "action_type"));
    (*hotkey)["settings"] = settings;
    (*hotkey)["description"] = settings.is_object() ? settings.value("description", "") : "";
    return Response::json(200, Json{{"success", true}, {"message", "Hotkey updated"}, {"data", *hotkey}});
  });

  srv.api("DELETE", "/hotkeys/{id}", [](const Request& request, Server& server) {
    SIGNED_IN(email);
    auto& user = server.state<EngineState>().of(email);
    const QString id = request.params.value(QStringLiteral("id"));
    for (qsizetype i = 0; i < user.hotkeys.size(); ++i)
      if (idText(user.hotkeys[i]["id"]) == id) {
        user.hotkeys.removeAt(i);
        return Response::json(200, Json{{"success", true}, {"message", "Hotkey deleted"}});
      }
    return engineFailure(404, QStringLiteral("Hotkey not found"));
  });

  srv.api("PATCH", "/hotkeys/{id}/toggle", [](const Request& request, Server& server) {
    SIGNED_IN(email);
    auto& user = server.state<EngineState>().of(email);
    Json* hotkey = findHotkey(user, request.params.value(QStringLiteral("id")));
    if (!hotkey) return engineFailure(404, QStringLiteral("Hotkey not found"));
    const Json& active = (*hotkey)["is_active"];
    const bool wasActive = active == Json(true) || active == Json(1) || active == Json("1");
    (*hotkey)["is_active"] = !wasActive;
    return Response::json(200, Json{{"success", true}, {"data", *hotkey}});
  });

  srv.api("GET", "/ai/history", [](const Request& request, Server& server) {
    SIGNED_IN(email);
    auto& user = server.state<EngineState>().of(email);
    const int page = std::max(1, formValue(request, QStringLiteral("page")).toInt());
    const int limit = std::clamp(formValue(request, QStringLiteral("limit")).toInt(), 1, 100);
    const QString search = formValue(request, QStringLiteral("q")).toLower();
    const QString queryType = formValue(request, QStringLiteral("queryType"));
    const QString startText = formValue(request, QStringLiteral("startDate"));
    const QString endText = formValue(request, QStringLiteral("endDate"));
    const QDateTime start = QDateTime::fromString(startText, Qt::ISODateWithMs);
    const QDateTime end = QDateTime::fromString(endText, Qt::ISODateWithMs);
    server.state<EngineState>().historyQueries.append(
        EngineState::HistoryQuery{page, limit, formValue(request, QStringLiteral("q")), queryType, startText, endText});
    if ((!startText.isEmpty() && !start.isValid()) || (!endText.isEmpty() && !end.isValid()))
      return engineFailure(400, QStringLiteral("Invalid date"));

    QList<EngineState::HistoryEntry> matching;
    for (auto it = user.history.crbegin(); it != user.history.crend(); ++it) {
      if (!search.isEmpty() && !it->inputText.toLower().contains(search) && !it->outputText.toLower().contains(search)) continue;
      if (!queryType.isEmpty() && it->queryType != queryType) continue;
      if (start.isValid() && it->createdAt < start) continue;
      if (end.isValid() && it->createdAt > end) continue;
      matching.append(*it);
    }
    Json items = Json::array();
    for (const auto& entry : matching.mid((page - 1) * limit, limit)) items.push_back(historyJson(entry));
    const qsizetype total = matching.size();
    return Response::json(200, Json{{"success", true},
                                    {"history", items},
                                    {"pagination", Json{{"page", page}, {"limit", limit}, {"total", total},
                                                        {"hasMore", static_cast<qsizetype>(page) * limit < total}}}});
  });
}

}  // namespace scrivo::standin
