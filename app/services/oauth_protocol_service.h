#pragma once
// Routes links of the application's own URL scheme: password-reset links to the password-reset
// stream, every other link, in loopback form, to the social sign-in service. Links come from the
// platform (the launch URL, later URLs) and from lines a second launch forwards.
#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/url_scheme_source.h"

namespace scrivo {

class SocialAuthService;

class OauthProtocolService {
 public:
  // Longer links are not routed (the loopback server's head limit).
  static constexpr int kMaxUrlLength = 8192;

  static OauthProtocolService& instance();

  QCoro::Task<> registerIfSupported();
  QCoro::Task<> attach(SocialAuthService* socialAuth);
  void dispatchExternalScrivoUrl(const QString& url);
  void dispose();

  bool isRegistered() const { return registered_; }
  bool isAttached() const { return !socialAuth_.isNull(); }

  // "http://127.0.0.1" + the path ("/" when none) + "?" + the query when there is one; none for a
  // URL that does not parse.
  static std::optional<QString> toHttpFormForParser(const QString& url);

#ifdef SCRIVO_TEST_SEAMS
  // A fresh process-wide state for the next test.
  static void resetForTesting();
#endif

 private:
  OauthProtocolService() = default;

  QCoro::Task<> drainInitialUrl(QPointer<SocialAuthService> socialAuth);
  static QCoro::Task<> handleScrivoUrl(QPointer<SocialAuthService> socialAuth, QString url);

  std::unique_ptr<UrlSchemeSubscription> urlSubscription_;
  bool registered_ = false;
  // The launch URL belongs to the process: handled at the first attach only.
  bool initialUrlDrained_ = false;
  QPointer<SocialAuthService> socialAuth_;
  QStringList pendingUrls_;
};

}  // namespace scrivo
