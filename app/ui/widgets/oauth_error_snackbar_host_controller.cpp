#include "ui/widgets/oauth_error_snackbar_host_controller.h"

#include "main_backend/frame_schedule.h"

namespace scrivo {

OauthErrorSnackbarHostController::OauthErrorSnackbarHostController(QObject* parent) : QObject(parent) {}

void OauthErrorSnackbarHostController::setMessageBars(MessageBars* bars) {
  if (bars_ == bars) return;
  bars_ = bars;
  Q_EMIT messageBarsChanged();
}

void OauthErrorSnackbarHostController::setSocial(SocialLogin* social) {
  if (social_ == social) return;
  social_ = social;
  Q_EMIT socialChanged();
  if (attached_) attach();
}

QString OauthErrorSnackbarHostController::shortened(const QString& text) {
  if (text.size() <= kMaxLength) return text;
  return text.left(kMaxLength - 3) + QStringLiteral("...");
}

void OauthErrorSnackbarHostController::attach() {
  attached_ = true;
  disconnect(subscription_);
  if (!social_) return;
  subscription_ = connect(social_, &SocialLogin::oauthError, this,
                          [this](const QString& text) {
                            if (bars_) bars_->postError(shortened(text));
                          });
}

void OauthErrorSnackbarHostController::componentComplete() {
  FrameSchedule::afterNextFrame([self = QPointer<OauthErrorSnackbarHostController>(this)] {
    if (self) self->attach();
  });
}

}  // namespace scrivo
