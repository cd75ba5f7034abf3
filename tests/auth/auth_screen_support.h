#pragma once
// What the auth screens' controller tests share: a navigator whose requests, and the controller's
// reset requests, are written down (as "push <screen>", "replace <screen>", "pop", "popToRoot",
// "resetTo <route>"), and a fake social sign-in service whose start waits on the manual clock.
#include <QStringList>
#include <QVariantMap>

#include "fakes/test_platform.h"
#include "main_backend/navigator.h"
#include "platform/clock.h"
#include "services/social_login.h"
#include "ui/auth/auth_page_controller.h"
#include "utils/errors.h"

namespace scrivo::test {

class NavigationLog {
 public:
  explicit NavigationLog(int depth = 1) {
    navigator.reportDepth(depth);
    QObject::connect(&navigator, &Navigator::pushRequested, &navigator,
                     [this](const QUrl&, const QVariantMap& properties, bool replace) {
                       events << (replace ? QStringLiteral("replace ") : QStringLiteral("push ")) +
                                     properties.value(QStringLiteral("screenName")).toString();
                       lastProperties = properties;
                     });
    QObject::connect(&navigator, &Navigator::popRequested, &navigator, [this](bool toRoot) {
      events << (toRoot ? QStringLiteral("popToRoot") : QStringLiteral("pop"));
    });
  }

  void wire(AuthPageController& controller) {
    controller.setNavigator(&navigator);
    QObject::connect(&controller, &AuthPageController::resetRequested, &navigator,
                     [this](const QString& name) { events << QStringLiteral("resetTo ") + name; });
  }

  Navigator navigator;
  QStringList events;
  QVariantMap lastProperties;
};

class FakeSocialLogin : public SocialLogin {
 public:
  std::vector<SocialProvider> providers() const override { return list; }
  bool isLoadingProviders() const override { return loading; }
  QCoro::Task<bool> startSocialLogin(QString providerName) override {
    started << providerName;
    co_await delay(startMs);
    if (!raise.isEmpty()) throw Exception(raise);
    co_return opens;
  }

  void set(std::vector<SocialProvider> providers, bool isLoading = false) {
    list = std::move(providers);
    loading = isLoading;
    Q_EMIT changed();
  }

  std::vector<SocialProvider> list;
  bool loading = false;
  qint64 startMs = 1000;
  bool opens = true;
  QString raise;
  QStringList started;
};

}  // namespace scrivo::test
