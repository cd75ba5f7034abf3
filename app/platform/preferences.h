#pragma once
// The user's preference store (boolean and text values by key).
#include <QString>
#include <optional>

namespace scrivo {

class Preferences {
 public:
  virtual ~Preferences() = default;
  virtual std::optional<bool> getBool(const QString& key) const = 0;
  virtual std::optional<QString> getString(const QString& key) const = 0;
  virtual void setBool(const QString& key, bool value) = 0;
  virtual void setString(const QString& key, const QString& value) = 0;
  virtual void remove(const QString& key) = 0;
};

Preferences& preferences();

// The production store on QSettings (the user's config directory).
class SettingsPreferences : public Preferences {
 public:
  std::optional<bool> getBool(const QString& key) const override;
  std::optional<QString> getString(const QString& key) const override;
  void setBool(const QString& key, bool value) override;
  void setString(const QString& key, const QString& value) override;
  void remove(const QString& key) override;
};

}  // namespace scrivo
