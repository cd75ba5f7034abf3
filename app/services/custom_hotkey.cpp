#include "services/custom_hotkey.h"

#include "utils/json_util.h"

namespace scrivo {
namespace {
using Json = nlohmann::ordered_json;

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
  const qint64 parsed = jsonText(*it).toLongLong(&ok, 10);
  return ok ? parsed : 0;
}

const char* const kKnownKeys[] = {"id", "name", "description", "key_combination", "action_type",
                                  "prompt_template", "settings", "is_active", "usage_count"};
}  // namespace

CustomHotkey CustomHotkey::fromJson(const Json& json) {
  CustomHotkey record;
  if (!json.is_object()) return record;
  if (auto id = textFormOf(json, "id")) record.id = *id;
  record.name = textFormOf(json, "name");
  record.description = textFormOf(json, "description");
  if (auto combination = textIfText(json, "key_combination")) record.keyCombination = *combination;
  record.actionType = textFormOf(json, "action_type");
  record.promptTemplate = textFormOf(json, "prompt_template");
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
