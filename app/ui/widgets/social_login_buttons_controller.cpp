#include "ui/widgets/social_login_buttons_controller.h"

#include <memory>

#include "l10n/app_localizations.h"
#include "utils/detached_task.h"
#include "utils/errors.h"

namespace scrivo {

SocialLoginButtonsController::SocialLoginButtonsController(QObject* parent) : QObject(parent) {}

void SocialLoginButtonsController::setSocial(SocialLogin* social) {
  if (social_ == social) return;
  disconnect(subscription_);
  social_ = social;
  if (social) subscription_ = connect(social, &SocialLogin::changed, this, &SocialLoginButtonsController::changed);
  Q_EMIT changed();
}

void SocialLoginButtonsController::setMode(const QString& mode) {
  if (mode_ == mode) return;
  mode_ = mode;
  Q_EMIT changed();
}

void SocialLoginButtonsController::setCompact(bool compact) {
  if (compact_ == compact) return;
  compact_ = compact;
  Q_EMIT changed();
}

void SocialLoginButtonsController::setNarrow(bool narrow) {
  if (narrow_ == narrow) return;
  narrow_ = narrow;
  Q_EMIT changed();
}

const AppLocalizations& SocialLoginButtonsController::texts() const {
  if (const AppLocalizations* table = AppLocalizations::of(this)) return *table;
  static const std::unique_ptr<AppLocalizations> english = lookupAppLocalizations(QStringLiteral("en"));
  return *english;
}

std::vector<SocialProvider> SocialLoginButtonsController::shownProviders(const std::vector<SocialProvider>& providers) {
  std::vector<SocialProvider> shown;
  for (const SocialProvider& provider : providers) {
    const QString lower = provider.name.toLower();
    if (!provider.enabled || lower == QLatin1String("github") || lower == QLatin1String("facebook")) continue;
    shown.push_back(provider);
  }
  return shown;
}

QString SocialLoginButtonsController::look(const QString& name) {
  if (name == QLatin1String("google") || name == QLatin1String("apple") || name == QLatin1String("github")) return name;
  return QStringLiteral("generic");
}

QString SocialLoginButtonsController::brandColor(const QString& name) {
  if (name == QLatin1String("google")) return QStringLiteral("#DB4437");
  if (name == QLatin1String("apple")) return QStringLiteral("#111827");
  if (name == QLatin1String("github")) return QStringLiteral("#333333");
  return QStringLiteral("#6B7280");
}

QString SocialLoginButtonsController::label(const SocialProvider& provider, bool loading) const {
  const AppLocalizations& t = texts();
  if (loading) return narrow_ ? t.authConnecting() : t.authConnectingToProvider(provider.displayName);
  if (mode_ == QLatin1String("signup"))
    return narrow_ ? t.authSignUpProviderShort(provider.displayName) : t.authSignUpWithProvider(provider.displayName);
  return narrow_ ? t.authContinueProviderShort(provider.displayName) : t.authContinueWithProvider(provider.displayName);
}

QVariantList SocialLoginButtonsController::buttons() const {
  QVariantList list;
  if (!social_ || social_->isLoadingProviders()) return list;
  for (const SocialProvider& provider : shownProviders(social_->providers())) {
    const bool loading = provider.name == loadingProvider_;
    list.append(QVariantMap{{QStringLiteral("name"), provider.name},
                            {QStringLiteral("displayName"), provider.displayName},
                            {QStringLiteral("label"), label(provider, loading)},
                            {QStringLiteral("look"), look(provider.name)},
                            {QStringLiteral("brandColor"), brandColor(provider.name)},
                            {QStringLiteral("appleBorder"), provider.name.toLower() == QLatin1String("apple")},
                            {QStringLiteral("loading"), loading}});
  }
  return list;
}

void SocialLoginButtonsController::start(const QString& providerName) {
  if (loadingProvider_ == providerName) return;
  runDetached(startTask(providerName), QStringLiteral("Social sign in"));
}

QCoro::Task<> SocialLoginButtonsController::startTask(QString providerName) {
  QPointer<SocialLoginButtonsController> self(this);
  QPointer<SocialLogin> service = social_;
  const AppLocalizations& t = texts();
  loadingProvider_ = providerName;
  Q_EMIT changed();
  std::optional<QString> bar;
  try {
    if (!service) throw Exception(QStringLiteral("Social sign-in is not available"));
    const bool opened = co_await service->startSocialLogin(providerName);
    if (!opened) bar = t.authSocialLoginFailed(providerName);
  } catch (...) {
    bar = t.authSocialLoginError(providerName, currentError());
  }
  if (!self) co_return;
  if (bar && bars_) bars_->postError(*bar);
  loadingProvider_.clear();
  Q_EMIT changed();
}

void SocialLoginButtonsController::setMessageBars(MessageBars* bars) {
  if (bars_ == bars) return;
  bars_ = bars;
  Q_EMIT changed();
}

}  // namespace scrivo
