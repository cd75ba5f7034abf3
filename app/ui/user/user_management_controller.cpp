#include "ui/user/user_management_controller.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "build_settings.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_bridge.h"
#include "main_backend/navigator.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/file_chooser.h"
#include "platform/platform.h"
#include "platform/url_opener.h"
#include "services/app_http.h"
#include "services/auth_service.h"
#include "services/backend_ai_service.h"
#include "services/message_bars.h"
#include "services/social_auth_service.h"
#include "ui/auth/auth_page_controller.h"
#include "ui/shell/required_services.h"
#include "ui/user/qr_code_item.h"
#include "ui/user/user_account_rules.h"
#include "ui/user/user_avatar_images.h"
#include "utils/detached_task.h"
#include "utils/errors.h"
#include "utils/password_validator.h"

namespace scrivo {

namespace rules = user_account;

namespace {
const QString kRoute = QStringLiteral("/user-management");
constexpr int kAvatarTimeoutMs = 10'000;

// The picture bytes decode as an image of one of the offered kinds.
bool decodesAsImage(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer);
  static const QList<QByteArray> accepted{"png", "jpeg", "jpg", "gif", "webp"};
  return accepted.contains(reader.format().toLower()) && !reader.read().isNull();
}

}  // namespace

UserManagementController::UserManagementController(QObject* parent)
    : QObject(parent), supportEmail_(QString::fromUtf8(build::kSupportEmail)) {}

UserManagementController::~UserManagementController() {
  if (!avatarId_.isEmpty()) UserAvatarImages::drop(avatarId_);
}

void UserManagementController::setAuth(AuthService* auth) {
  auth_ = auth;
  Q_EMIT servicesChanged();
}

void UserManagementController::setAiService(BackendAIService* ai) {
  ai_ = ai;
  Q_EMIT servicesChanged();
}

void UserManagementController::setSocialAuth(SocialAuthService* social) {
  social_ = social;
  Q_EMIT servicesChanged();
}

void UserManagementController::setMessageBars(MessageBars* bars) {
  bars_ = bars;
  Q_EMIT servicesChanged();
}

void UserManagementController::setNavigator(Navigator* navigator) {
  navigator_ = navigator;
  Q_EMIT servicesChanged();
}

void UserManagementController::setL10n(LocalizationBridge* l10n) {
  l10n_ = l10n;
  Q_EMIT servicesChanged();
}

void UserManagementController::start() {
  if (started_ || !requireServices(*this)) return;
  started_ = true;
  connect(auth_, &AuthSession::changed, this, &UserManagementController::accountChanged);
  connect(ai_, &BackendAIService::changed, this, &UserManagementController::usageChanged);
  connect(l10n_, &LocalizationBridge::languageChanged, this, [this] {
    Q_EMIT accountChanged();
    Q_EMIT fieldsChanged();
  });
  connect(navigator_, &Navigator::didPopNext, this, [this](const QString& route) {
    if (route != kRoute || !awaitingVerification_) return;
    // The verification page was closed: fetch the record it may have changed.
    awaitingVerification_ = false;
    runDetached(runAfterVerification(), QStringLiteral("Profile refresh failed"));
  });
  loadUserData();
  refreshAvatar();
  Q_EMIT accountChanged();
  Q_EMIT usageChanged();
}

const AppLocalizations& UserManagementController::table() const {
  if (l10n_) return l10n_->table();
  static const std::unique_ptr<AppLocalizations> english = lookupAppLocalizations(LocaleCode(QStringLiteral("en")));
  return *english;
}

UserManagementController::Json UserManagementController::record() const {
  if (!auth_ || !auth_->user()) return Json();
  return *auth_->user();
}

void UserManagementController::show(const QString& text) {
  // Once the user has gone back, answers still on their way have no page to speak for.
  if (bars_ && !left_) bars_->post(text, MessageBars::Short);
}

void UserManagementController::showFailure(const QString& text) {
  if (bars_ && !left_) bars_->postError(text);
}

void UserManagementController::setBusy(bool busy) {
  if (busy_ == busy) return;
  busy_ = busy;
  Q_EMIT busyChanged();
}

void UserManagementController::loadUserData() {
  const Json user = record();
  if (!user.is_object()) return;
  firstName_ = rules::textField(user, {"firstName", "first_name"});
  lastName_ = rules::textField(user, {"lastName", "last_name"});
  email_ = rules::textField(user, {"email"});
  Q_EMIT fieldsChanged();
}

QString UserManagementController::displayName() const {
  const QString joined = (firstName_ + QLatin1Char(' ') + lastName_).trimmed();
  return joined.isEmpty() ? table().userMgmtYourProfile() : joined;
}

void UserManagementController::setFirstName(const QString& text) {
  if (firstName_ == text) return;
  firstName_ = text;
  Q_EMIT fieldsChanged();
}
void UserManagementController::setLastName(const QString& text) {
  if (lastName_ == text) return;
  lastName_ = text;
  Q_EMIT fieldsChanged();
}
void UserManagementController::setCurrentPassword(const QString& text) {
  if (currentPassword_ == text) return;
  currentPassword_ = text;
  Q_EMIT passwordsChanged();
}
void UserManagementController::setNewPassword(const QString& text) {
  if (newPassword_ == text) return;
  newPassword_ = text;
  Q_EMIT passwordsChanged();
}
void UserManagementController::setConfirmPassword(const QString& text) {
  if (confirmPassword_ == text) return;
  confirmPassword_ = text;
  Q_EMIT passwordsChanged();
}

// ---- account facts

bool UserManagementController::emailVerified() const { return rules::isVerified(record()); }

QString UserManagementController::userIdText() const {
  return rules::formatUserId(rules::firstValue(record(), {"id"}), table().userMgmtNotAvailable());
}

QString UserManagementController::emailVerifiedText() const {
  return emailVerified() ? table().userMgmtYes() : table().userMgmtNo();
}

QString UserManagementController::accountCreatedText() const {
  return rules::formatDate(rules::firstValue(record(), {"createdAt", "created_at"}), table().userMgmtNotAvailable());
}

QString UserManagementController::lastLoginText() const {
  return rules::formatDate(rules::firstValue(record(), {"lastLoginAt", "last_login"}), table().userMgmtNotAvailable());
}

bool UserManagementController::twoFactorEnabled() const { return rules::isTwoFactorEnabled(record()); }

bool UserManagementController::emailPasswordAccount() const { return rules::isEmailPasswordAccount(record()); }

QString UserManagementController::providerDisplayName() const {
  return rules::providerDisplayName(rules::providerName(record()));
}

QString UserManagementController::accountAge() const {
  return rules::accountAge(rules::firstValue(record(), {"createdAt", "created_at"}), clock().now(), table());
}

int UserManagementController::customHotkeyCount() const {
  return ai_ ? static_cast<int>(ai_->customHotkeys().size()) : 0;
}

// ---- picture shown

QString UserManagementController::avatarImage() const { return avatarId_; }

void UserManagementController::showAvatar(const QImage& image) {
  if (!avatarId_.isEmpty()) UserAvatarImages::drop(avatarId_);
  avatarId_.clear();
  if (image.isNull()) {
    avatarState_ = QStringLiteral("empty");
  } else {
    avatarId_ = UserAvatarImages::put(image);
    avatarState_ = QStringLiteral("image");
  }
  Q_EMIT avatarChanged();
}

void UserManagementController::refreshAvatar() {
  const QString url = rules::textField(record(), {"avatar_url"});
  if (url == avatarUrl_ && avatarGeneration_ > 0) return;
  avatarUrl_ = url;
  const quint64 generation = ++avatarGeneration_;
  switch (rules::avatarSource(url)) {
    case rules::AvatarSource::None:
      if (!avatarId_.isEmpty()) UserAvatarImages::drop(avatarId_);
      avatarId_.clear();
      avatarState_ = QStringLiteral("icon");
      Q_EMIT avatarChanged();
      return;
    case rules::AvatarSource::DataImage: {
      const std::optional<QByteArray> bytes = rules::dataUrlBytes(url);
      showAvatar(bytes ? QImage::fromData(*bytes) : QImage());
      return;
    }
    case rules::AvatarSource::Https:
      showAvatar(QImage());
      runDetached(fetchAvatar(url, generation), QStringLiteral("Profile picture fetch failed"));
      return;
    case rules::AvatarSource::Refused:
      showAvatar(QImage());
      return;
  }
}

QCoro::Task<> UserManagementController::fetchAvatar(QString url, quint64 generation) {
  QPointer<UserManagementController> self(this);
  const QUrl target(url);
  const HttpHeaders noHeaders;
  const std::optional<int> limit = kAvatarTimeoutMs;
  const HttpResponse response = co_await AppHttp::client().download(target, noHeaders, rules::kMaxPictureBytes, limit);
  if (!self || generation != avatarGeneration_) co_return;
  if (response.statusCode != 200) co_return;
  showAvatar(QImage::fromData(response.body));
}

// ---- navigation

void UserManagementController::back() {
  left_ = true;
  navigator_->pop();
}

void UserManagementController::openAnalytics() {
  navigator_->pushNamed(QStringLiteral("/analytics"));
}

// ---- profile

void UserManagementController::updateProfile() {
  if (busy_) return;
  runDetached(runUpdateProfile(), QStringLiteral("Profile update failed"));
}

QCoro::Task<> UserManagementController::runUpdateProfile() {
  QPointer<UserManagementController> self(this);
  QPointer<AuthService> auth = auth_;
  setBusy(true);
  const QString first = firstName_.trimmed();
  const QString last = lastName_.trimmed();
  std::optional<QString> firstArg = first.isEmpty() ? std::nullopt : std::optional<QString>(first);
  std::optional<QString> lastArg = last.isEmpty() ? std::nullopt : std::optional<QString>(last);
  bool updated = false;
  QString error;
  try {
    if (!auth) throw Exception(QStringLiteral("Not authenticated"));
    const std::optional<QString> noAvatar;
    const bool result = co_await auth->updateProfile(firstArg, lastArg, noAvatar);
    updated = result;
  } catch (...) {
    error = currentError();
  }
  if (!self) co_return;
  if (!error.isEmpty()) {
    showFailure(table().userMgmtProfileUpdatedFailedWithError(error));
  } else if (updated) {
    loadUserData();
    refreshAvatar();
    show(table().userMgmtProfileUpdatedSuccess());
  } else {
    showFailure(table().userMgmtProfileUpdatedFailed());
  }
  setBusy(false);
}

void UserManagementController::changePhoto() {
  if (busy_) return;
  runDetached(runChangePhoto(), QStringLiteral("Photo update failed"));
}

namespace {

// At most one byte past the size limit, so an over-large file is known without reading it all. Opened
// without blocking and checked on the opened file: a FIFO would hold the thread until a writer came,
// and a device such as /dev/zero never ends.
QByteArray readPictureFile(const QString& path) {
  const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) throw Exception(QStringLiteral("Cannot open file: ") + QString::fromLocal8Bit(std::strerror(errno)));
  QFile file;
  if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(descriptor);
    throw Exception(QStringLiteral("Cannot open file: ") + file.errorString());
  }
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
    throw Exception(QStringLiteral("Not a regular file"));
  return file.read(rules::kMaxPictureBytes + 1);
}

}  // namespace

QCoro::Task<> UserManagementController::runChangePhoto() {
  QPointer<UserManagementController> self(this);
  QPointer<AuthService> auth = auth_;
  QString error;
  try {
    const QStringList extensions = rules::imageExtensions();
    const std::optional<QString> path = co_await fileChooser().pickFile(FileKind::Picture, extensions);
    if (!self || !path) co_return;
    const QByteArray bytes = readPictureFile(*path);
    if (bytes.size() > rules::kMaxPictureBytes) {
      showFailure(table().userMgmtImageSizeLimit());
      co_return;
    }
    if (!decodesAsImage(bytes)) throw Exception(QStringLiteral("Unsupported image format"));
    const QString dataUrl = QStringLiteral("data:") + rules::imageMimeType(*path) + QStringLiteral(";base64,") +
                            QString::fromLatin1(bytes.toBase64());
    setBusy(true);
    if (!auth) throw Exception(QStringLiteral("Not authenticated"));
    const std::optional<QString> noName;
    const std::optional<QString> avatar = dataUrl;
    const bool updated = co_await auth->updateProfile(noName, noName, avatar);
    if (!self) co_return;
    setBusy(false);
    if (updated) {
      show(table().userMgmtPhotoUpdatedSuccess());
      refreshAvatar();
    } else {
      showFailure(table().userMgmtPhotoUpdatedFailed());
    }
    co_return;
  } catch (...) {
    error = currentError();
  }
  if (!self) co_return;
  setBusy(false);
  showFailure(table().userMgmtImageSelectFailedWithError(error));
}

// ---- verification reminder

void UserManagementController::verifyEmail() {
  const QString address = rules::textField(record(), {"email"});
  if (address.isEmpty()) return;
  awaitingVerification_ = true;
  navigator_->pushPage(Navigator::viewOf(QStringLiteral("EmailVerificationPage")),
                       {{QStringLiteral("screenName"), QStringLiteral("EmailVerificationPage")},
                        {QStringLiteral("email"), address},
                        {QStringLiteral("returnsToCaller"), true}});
}

QCoro::Task<> UserManagementController::runAfterVerification() {
  QPointer<UserManagementController> self(this);
  QPointer<AuthService> auth = auth_;
  const AuthService::AccountResult profile = co_await auth->getUserProfile();
  Q_UNUSED(profile);
  if (!self) co_return;
  refreshAvatar();
  Q_EMIT accountChanged();
}

void UserManagementController::resendCode() {
  if (resending_) return;
  if (rules::textField(record(), {"email"}).isEmpty()) return;
  runDetached(runResend(), QStringLiteral("Resending the verification code failed"));
}

QCoro::Task<> UserManagementController::runResend() {
  QPointer<UserManagementController> self(this);
  QPointer<AuthService> auth = auth_;
  const QString address = rules::textField(record(), {"email"});
  resending_ = true;
  Q_EMIT resendingChanged();
  AuthService::AccountResult result;
  if (auth) {
    const AuthService::AccountResult answer = co_await auth->resendEmailVerification(address);
    result = answer;
  }
  if (!self) co_return;
  if (result.message && !result.message->isEmpty())
    show(*result.message);
  else
    show(result.success ? table().userMgmtVerificationCodeSent() : table().userMgmtFailedResendVerificationCode());
  resending_ = false;
  Q_EMIT resendingChanged();
}

// ---- password

void UserManagementController::changePassword() {
  if (busy_) return;
  if (currentPassword_.isEmpty()) {
    showFailure(QStringLiteral("Current password is required"));
    return;
  }
  if (const std::optional<QString> rule = PasswordValidator::validate(newPassword_)) {
    showFailure(*rule);
    return;
  }
  if (newPassword_ != confirmPassword_) {
    showFailure(table().userMgmtPasswordsDoNotMatch());
    return;
  }
  if (currentPassword_ == newPassword_) {
    showFailure(QStringLiteral("New password must be different from current password"));
    return;
  }
  runDetached(runChangePassword(), QStringLiteral("Password change failed"));
}

QCoro::Task<> UserManagementController::runChangePassword() {
  QPointer<UserManagementController> self(this);
  QPointer<AuthService> auth = auth_;
  const QString current = currentPassword_;
  const QString next = newPassword_;
  setBusy(true);
  AuthService::AccountResult result;
  QString error;
  try {
    if (!auth) throw Exception(QStringLiteral("Not authenticated"));
    const AuthService::AccountResult answer = co_await auth->changePassword(current, next);
    result = answer;
  } catch (...) {
    error = currentError();
  }
  if (!self) co_return;
  if (!error.isEmpty()) {
    showFailure(table().userMgmtPasswordChangedFailedWithError(error));
  } else if (result.success) {
    currentPassword_.clear();
    newPassword_.clear();
    confirmPassword_.clear();
    Q_EMIT passwordsChanged();
    show(table().userMgmtPasswordChangedSuccess());
  } else {
    const std::optional<QString>& message = result.message;
    showFailure(table().userMgmtPasswordChangedFailedWithError(message && !message->isEmpty()
                                                            ? *message
                                                            : QStringLiteral("Failed to change password")));
  }
  setBusy(false);
}

// ---- two-factor

void UserManagementController::openDialog(const QString& name) {
  dialog_ = name;
  dialogPending_ = false;
  ++dialogSerial_;
  Q_EMIT dialogChanged();
}

void UserManagementController::closeDialog() {
  dialog_.clear();
  dialogPending_ = false;
  // The key and the enrolment URL live only as long as the dialog.
  setupUrl_.clear();
  setupSecret_.clear();
  ++dialogSerial_;
  Q_EMIT dialogChanged();
}

void UserManagementController::toggleTwoFactor() {
  if (busy_ || !dialog_.isEmpty()) return;
  if (twoFactorEnabled()) {
    openDialog(QStringLiteral("disable"));
    return;
  }
  runDetached(runStartSetup(), QStringLiteral("Two-factor set-up failed"));
}

QCoro::Task<> UserManagementController::runStartSetup() {
  QPointer<UserManagementController> self(this);
  QPointer<AuthService> auth = auth_;
  setBusy(true);
  AuthService::AccountResult answer;
  QString error;
  try {
    if (!auth) throw Exception(QStringLiteral("Not authenticated"));
    const AuthService::AccountResult reply = co_await auth->startTwoFactorSetup();
    answer = reply;
  } catch (...) {
    error = currentError();
  }
  if (!self) co_return;
  setBusy(false);
  const QString url = answer.otpauthUrl.value_or(QString());
  const QString secret = answer.secret.value_or(QString());
  // A URL too long for any QR symbol is as unusable as a missing one.
  if (error.isEmpty() && (url.isEmpty() || secret.isEmpty() || !encodeQrSymbol(url)))
    error = Exception(table().userMgmtInvalidSetupResponse()).toString();
  if (!error.isEmpty()) {
    showFailure(table().userMgmt2faSetupFailedWithError(error));
    co_return;
  }
  openDialog(QStringLiteral("setup"));
  setupUrl_ = url;
  setupSecret_ = secret;
  Q_EMIT dialogChanged();
}

void UserManagementController::submitDialogCode(const QString& code) {
  if (dialog_ != QLatin1String("setup") && dialog_ != QLatin1String("disable")) return;
  const QString trimmed = code.trimmed();
  if (trimmed.isEmpty() || dialogPending_) return;
  dialogPending_ = true;
  Q_EMIT dialogChanged();
  runDetached(runDialogCode(dialog_, trimmed), QStringLiteral("Two-factor code check failed"));
}

QCoro::Task<> UserManagementController::runDialogCode(QString which, QString code) {
  QPointer<UserManagementController> self(this);
  QPointer<AuthService> auth = auth_;
  const quint64 serial = dialogSerial_;
  const bool setup = which == QLatin1String("setup");
  bool answer = false;
  bool raised = false;
  try {
    if (!auth) throw Exception(QStringLiteral("Not authenticated"));
    if (setup) {
      const bool verified = co_await auth->verifyTwoFactorSetup(code);
      answer = verified;
    } else {
      const bool disabled = co_await auth->disableTwoFactor(code);
      answer = disabled;
    }
  } catch (...) {
    raised = true;
  }
  // A closed dialog (Cancel meanwhile, or the screen gone) takes no answer.
  if (!self || serial != dialogSerial_) co_return;
  if (raised) {
    dialogPending_ = false;
    Q_EMIT dialogChanged();
    co_return;
  }
  closeDialog();
  if (answer)
    show(setup ? table().userMgmt2faEnabledSuccess() : table().userMgmt2faDisabledSuccess());
  else
    showFailure(setup ? table().userMgmt2faEnabledFailed() : table().userMgmt2faDisabledFailed());
}

void UserManagementController::cancelDialog() {
  const QString closing = dialog_;
  if (closing.isEmpty()) return;
  closeDialog();
  if (closing == QLatin1String("setup")) showFailure(table().userMgmt2faEnabledFailed());
  if (closing == QLatin1String("disable")) showFailure(table().userMgmt2faDisabledFailed());
}

void UserManagementController::dismissDialog() {
  // The set-up dialog cannot be dismissed: only Cancel or an answer close it.
  if (dialog_.isEmpty() || dialog_ == QLatin1String("setup")) return;
  closeDialog();
}

// ---- export and support

void UserManagementController::exportAccountData() {
  try {
    const std::optional<Json> user = auth_->user();
    Platform::get<Clipboard>().writeText(rules::exportText(user, clock().now()));
    show(table().userMgmtAccountDataCopied());
  } catch (...) {
    showFailure(table().userMgmtExportDataFailedWithError(currentError()));
  }
}

QUrl UserManagementController::supportMailto(const QString& address) {
  return QUrl::fromEncoded(QByteArrayLiteral("mailto:") + QUrl::toPercentEncoding(address, "@") +
                               QByteArrayLiteral("?subject=Scrivo%20Support%20Request&body=Hello%20Scrivo%20Support,%0A%0A"),
                           QUrl::StrictMode);
}

void UserManagementController::contactSupport() {
  runDetached(runContactSupport(), QStringLiteral("Contact support failed"));
}

QCoro::Task<> UserManagementController::runContactSupport() {
  QPointer<UserManagementController> self(this);
  const QString address = supportEmail_;
  bool opened = false;
  try {
    // Finding the mail program can take seconds: the window keeps answering meanwhile.
    QCoro::Task<bool> opening = Platform::get<UrlOpener>().openUrl(supportMailto(address));
    opened = co_await std::move(opening);
  } catch (...) {
    opened = false;
  }
  if (!self || opened) co_return;
  Platform::get<Clipboard>().writeText(address);
  show(table().userMgmtSupportEmailCopied(address));
}

// ---- deletion

void UserManagementController::deleteAccount() {
  if (busy_ || !dialog_.isEmpty()) return;
  openDialog(emailPasswordAccount() ? QStringLiteral("delete") : QStringLiteral("deleteSso"));
}

void UserManagementController::confirmDeletion(const QString& password, const QString& code) {
  if (dialog_ != QLatin1String("delete")) return;
  Deletion deletion;
  deletion.password = password;
  if (twoFactorEnabled()) deletion.code = code.trimmed();
  closeDialog();
  runDetached(runDeletion(deletion), QStringLiteral("Account deletion failed"));
}

void UserManagementController::confirmProviderDeletion() {
  if (dialog_ != QLatin1String("deleteSso")) return;
  Deletion deletion;
  deletion.provider = rules::providerName(record());
  closeDialog();
  runDetached(runDeletion(deletion), QStringLiteral("Account deletion failed"));
}

QCoro::Task<> UserManagementController::runDeletion(Deletion deletion) {
  QPointer<UserManagementController> self(this);
  QPointer<AuthService> auth = auth_;
  QPointer<SocialAuthService> social = social_;
  // The account's end also ends the session, and the shell may take this page (and its controller)
  // away before the answer is read: the user still learns that the account is gone.
  QPointer<MessageBars> bars = bars_;
  QPointer<Navigator> navigator = navigator_;
  const QString deletedText = table().userMgmtAccountDeletedSuccess();
  const bool byProvider = deletion.provider.has_value();
  setBusy(true);
  bool deleted = false;
  QString error;
  try {
    if (byProvider) {
      const bool result = co_await social->verifyProviderIdentityForAccountDeletion(*deletion.provider);
      deleted = result;
    } else {
      const bool result = co_await auth->deleteAccount(deletion.password, deletion.code);
      deleted = result;
    }
  } catch (...) {
    error = currentError();
  }
  if (!self) {
    if (deleted && error.isEmpty()) {
      if (bars) bars->post(deletedText, MessageBars::Short);
      if (navigator) navigator->resetTo(QStringLiteral("/signin"));
    }
    co_return;
  }
  setBusy(false);
  if (!error.isEmpty()) {
    showFailure(table().userMgmtAccountDeletedFailedWithError(error));
  } else if (deleted) {
    show(table().userMgmtAccountDeletedSuccess());
    if (navigator_) navigator_->resetTo(QStringLiteral("/signin"));
  } else {
    showFailure(byProvider ? table().userMgmtDeleteAccountSsoVerificationFailed() : table().userMgmtAccountDeletedFailed());
  }
}

}  // namespace scrivo
