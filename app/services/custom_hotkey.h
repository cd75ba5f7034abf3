#pragma once
// One custom hotkey as the backend stores it ("id", "name", "description", "key_combination",
// "action_type", "prompt_template", "settings", "is_active", "usage_count").
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace scrivo {

struct CustomHotkey {
  QString id;                             // the "id" in text form (the backend may send a number)
  std::optional<QString> name;
  std::optional<QString> description;
  std::optional<QString> keyCombination;  // nothing when absent or not a text
  std::optional<QString> actionType;
  std::optional<QString> promptTemplate;
  nlohmann::ordered_json settings;        // as received (null when absent)
  bool isActive = false;
  qint64 usageCount = 0;
  nlohmann::ordered_json otherFields = nlohmann::ordered_json::object();  // keys this build does not read

  // Reads a record and normalises it: "is_active" is true only for true, 1 or "1"; "usage_count" is
  // kept when an integer, else parsed from its text form (absent or unreadable: 0).
  static CustomHotkey fromJson(const nlohmann::ordered_json& json);
  nlohmann::ordered_json toJson() const;
};

}  // namespace scrivo
