#pragma once
// The desktop's colour-scheme preference from the XDG desktop portal
// (org.freedesktop.portal.Settings, "org.freedesktop.appearance" / "color-scheme": 1 = dark).
#include <QDBusVariant>
#include <QObject>

#include "platform/system_appearance.h"

namespace scrivo::linux_platform {

class PortalSystemAppearance : public QObject, public SystemAppearance {
  Q_OBJECT
 public:
  // Asks the portal without blocking; until it answers (or when there is none) the answer is light.
  PortalSystemAppearance();

  bool prefersDark() const override { return dark_; }
  void setChangeHandler(std::function<void()> handler) override { handler_ = std::move(handler); }

  // The portal's value: 1 is dark; 0 (no preference) and 2 (light) are light.
  static bool isDarkValue(const QVariant& value);

 private Q_SLOTS:
  void onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

 private:
  void update(bool dark);

  bool dark_ = false;
  std::function<void()> handler_;
};

}  // namespace scrivo::linux_platform
