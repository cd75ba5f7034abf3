// The stand-in's e-mail reply style and sound paths.
#include "routes_engine.h"

namespace scrivo::standin {
namespace {

#define SIGNED_IN(email)                                            \
  auto who = engineUser(request, server);                           \
  if (auto* refusal = std::get_if<Response>(&who)) return *refusal; \
  const QString email = std::get<QString>(who)

Json availableSounds(const EngineState& state) {
  Json sounds = Json::array({Json{{"id", "default_success"}, {"name", "Success Bell"}, {"filename", "default_success.mp3"}, {"type", "default"}},
                             Json{{"id", "default_error"}, {"name", "Error Beep"}, {"filename", "default_error.mp3"}, {"type", "default"}}});
  for (auto it = state.soundFiles.cbegin(); it != state.soundFiles.cend(); ++it) {
    const QString name = it.key();
    const QString id = name.section(QLatin1Char('.'), 0, 0);
    QString title = id;
    if (!title.isEmpty()) title[0] = title[0].toUpper();
    sounds.push_back(Json{{"id", id.toStdString()},
                          {"name", title.replace(QLatin1Char('_'), QLatin1Char(' ')).toStdString()},
                          {"filename", name.toStdString()},
                          {"type", "server"},
                          {"description", "A sound of the server"}});
  }
  return sounds;
}

bool knownSound(const EngineState& state, const std::string& name) {
  return name == "default_success.mp3" || name == "default_error.mp3" || state.soundFiles.contains(QString::fromStdString(name));
}

}  // namespace

void installSettingsRoutes(Server& srv) {
  srv.api("GET", "/email-settings/style", [](const Request& request, Server& server) {
    SIGNED_IN(email);
    const auto& user = server.state<EngineState>().of(email);
    return Response::json(200, Json{{"success", true}, {"email_reply_style", user.emailReplyStyle.toStdString()}});
  });

  srv.api("PUT", "/email-settings/style", [](const Request& request, Server& server) {
    SIGNED_IN(email);
    const Json body = request.json().value_or(Json::object());
    auto it = body.find("email_reply_style");
    if (it == body.end() || !it->is_string()) return engineFailure(400, QStringLiteral("email_reply_style must be a text"));
    const QString style = QString::fromStdString(it->get<std::string>());
    if (style.size() > 2000) return engineFailure(400, QStringLiteral("Email reply style is too long"));
    server.state<EngineState>().of(email).emailReplyStyle = style;
    return Response::json(200, Json{{"success", true}, {"message", "Email reply style updated"}, {"email_reply_style", style.toStdString()}});
  });

  srv.api("GET", "/sounds/settings", [](const Request& request, Server& server) {
    SIGNED_IN(email);
    auto& state = server.state<EngineState>();
    return Response::json(200, Json{{"success", true},
                                    {"data", Json{{"sound_settings", state.of(email).soundSettings},
                                                  {"available_sounds", availableSounds(state)}}}});
  });

  srv.api("PUT", "/sounds/settings", [](const Request& request, Server& server) {
    SIGNED_IN(email);
    auto& state = server.state<EngineState>();
    const Json body = request.json().value_or(Json());
    if (!body.is_object() || body.empty()) return engineFailure(400, QStringLiteral("No settings given"));
    Json updated = state.of(email).soundSettings;
    for (auto it = body.begin(); it != body.end(); ++it) {
      const std::string& key = it.key();
      const Json& value = it.value();
      if (key == "enabled" && value.is_boolean()) updated[key] = value;
      else if (key == "volume" && value.is_number() && value.get<double>() >= 0 && value.get<double>() <= 1) updated[key] = value;
      else if ((key == "completionSound" || key == "errorSound") && value.is_string() && knownSound(state, value.get<std::string>()))
        updated[key] = value;
      else return engineFailure(400, QStringLiteral("Invalid value for ") + QString::fromStdString(key));
    }
    state.of(email).soundSettings = updated;
    return Response::json(200, Json{{"success", true}, {"data", Json{{"sound_settings", updated}}}});
  });

  srv.api("GET", "/sounds/file/{name}", [](const Request& request, Server& server) {
    SIGNED_IN(email);
    Q_UNUSED(email);
    const auto& files = server.state<EngineState>().soundFiles;
    auto it = files.find(request.params.value(QStringLiteral("name")));
    if (it == files.end()) return engineFailure(404, QStringLiteral("Sound not found"));
    return Response::raw(200, it->bytes, it->contentType);
  });
}

}  // namespace scrivo::standin
