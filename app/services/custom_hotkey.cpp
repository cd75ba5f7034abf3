#include "services/custom_hotkey.h"

namespace scrivo {
namespace {
using Json = nlohmann::ordered_json;

// The text form of a value as the user sees it: texts as they are, other values as JSON.
QString textForm(const Json& value) {
  if (value.is_string()) return QString::fromStdString(value.get<std::string>());
  return QString::fromStdString(value.dump());
}

std::optional<QString> optionalText(const Json& json, const char* key) {
  auto it = json.find(key);
  if (it == json.end() || it->is_null()) return std::nullopt;
  return textForm(*it);
}

bool normalisedActive(const Json& json) {
  auto it = json.find("is_active");
  if (it == json.end()) return false;
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_number_integer()) return it->get<qint64>() == 1;
  if (it->is_number_float()) return it->get<double>() == 1.0;
  if (it->is_string()) return it->get<std::string>() == "1";
  return false;
}

qint64 normalisedUsageCount(const Json& json) {
  auto it = json.find("usage_count");
  if (it == json.end() || it->is_null()) return 0;
  if (it->is_number_integer()) return it->get<qint64>();
  bool ok = false;
  const qint64 parsed = textForm(*it).toLongLong(&ok, 10);
  return ok ? parsed : 0;
}

const char* const kKnownKeys[] = {"id", "name", "description", "key_combination", "action_type",
                                  "prompt_template", "settings", "is_active", "usage_count"};
}  // namespace

CustomHotkey CustomHotkey::fromJson(const Json& json) {
  CustomHotkey record;
  if (!json.is_object()) return record;
  if (auto it = json.find("id"); it != json.end() && !it->is_null()) record.id = textForm(*it);
  record.name = optionalText(json, "name");
  record.description = optionalText(json, "description");
  if (auto it = json.find("key_combination"); it != json.end() && it->is_string())
    record.keyCombination = QString::fromStdString(it->get<std::string>());
  record.actionType = optionalText(json, "action_type");
  record.promptTemplate = optionalText(json, "prompt_template");
  if (auto it = json.find("settings"); it != json.end()) record.settings = *it;
  record.isActive = normalisedActive(json);
  record.usageCount = normalisedUsageCount(json);
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (std::find(std::begin(kKnownKeys), std::end(kKnownKeys), it.key()) == std::end(kKnownKeys))
      record.otherFields[it.key()] = it.value();
  }
  return record;
}

Json CustomHotkey::toJson() const {
  auto text = [](const std::optional<QString>& value) -> Json {
    return value ? Json(value->toStdString()) : Json(nullptr);
  };
  Json json = Json::object();
  json["id"] = id.toStdString();
  json["name"] = text(name);
  json["description"] = text(description);
  json["key_combination"] = text(keyCombination);
  json["action_type"] = text(actionType);
  json["prompt_template"] = text(promptTemplate);
  json["settings"] = settings;
  json["is_active"] = isActive;
  json["usage_count"] = usageCount;
  for (auto it = otherFields.begin(); it != otherFields.end(); ++it) json[it.key()] = it.value();
  return json;
}

}  // namespace scrivo
