#pragma once
// Social sign-in against the stand-in: the real AppHttp, AuthService, SocialAuthService and its
// loopback server, a recording URL opener in place of the browser hand-off, a URL scheme source the
// test drives, and a test browser that opens what the opener got and follows the redirect by hand.
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QUrlQuery>
#include <memory>

#include "fakes/fake_url_scheme_source.h"
#include "fakes/fake_url_opener.h"
#include "platform/url_opener.h"
#include "routes_oauth.h"
#include "services/request_headers.h"
#include "utils/json_util.h"
#include "services/oauth_callback_server.h"
#include "services/oauth_protocol_service.h"
#include "services/social_auth_service.h"
#include "support/auth_fixture.h"
#include "support/test_browser.h"

namespace scrivo::test {

struct BrowserVisit {
  int providerStatus = 0;   // the stand-in's answer to the opened page
  QString location;         // where it sent the browser
  int callbackStatus = 0;   // the loopback server's answer (0 when not visited)
  QByteArray callbackBody;
};

// One HTTP exchange over a raw socket: the bytes sent, all bytes received until the peer closed.
struct RawAnswer {
  QByteArray bytes;
  bool closed = false;
  int status() const {
    const QList<QByteArray> parts = bytes.left(bytes.indexOf("\r\n")).split(' ');
    return parts.size() >= 2 ? parts[1].toInt() : 0;
  }
  QByteArray body() const {
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    return end < 0 ? QByteArray() : bytes.mid(end + 4);
  }
  QByteArray header(const QByteArray& name) const {
    for (const QByteArray& line : bytes.left(bytes.indexOf("\r\n\r\n")).split('\n')) {
      const qsizetype colon = line.indexOf(':');
      if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
        return line.mid(colon + 1).trimmed();
    }
    return {};
  }
};

class SocialFixture : public AuthFixture {
 public:
  void SetUp() override {
    AuthFixture::SetUp();
    OauthProtocolService::resetForTesting();
    OAuthCallbackServer::setBinderForTesting({});
    opener = std::make_shared<FakeUrlOpener>();
    schemeSource = std::make_shared<FakeUrlSchemeSource>();
    Platform::provide<UrlOpener>(opener);
    Platform::provide<UrlSchemeSource>(schemeSource);
    social = std::make_unique<SocialAuthService>(*auth);
    QObject::connect(social.get(), &SocialLogin::oauthError, [this](const QString& text) { bars.append(text); });
  }

  void TearDown() override {
    OauthProtocolService::resetForTesting();
    OAuthCallbackServer::setBinderForTesting({});
    social.reset();
    AuthFixture::TearDown();
  }

  standin::OAuthState& oauth() { return server->state<standin::OAuthState>(); }
  int exchanges() const { return server->requestsTo(QStringLiteral("/auth/oauth/exchange")).size(); }
  int raises(const QString& reason) const {
    return log.lines().filter(QStringLiteral("bringDesktopWindowToFront: done (") + reason + ")").size();
  }
  quint16 callbackPort() const { return social->callbackServer() ? social->callbackServer()->port() : 0; }

  void loadProviders() {
    await(social->initialize());
    ASSERT_FALSE(social->providers().empty());
  }

  // Starts a Google sign-in and checks that the browser was asked to open one page.
  void startGoogle(std::optional<QString> intent = {}) {
    const int before = opener->requested.size();
    ASSERT_TRUE(await(social->startSocialLogin(QStringLiteral("google"), intent)));
    ASSERT_EQ(opener->requested.size(), before + 1);
  }

  // The `state` of the page the opener got last, and `target` carrying it as a callback of that flow.
  QString flowState() const {
    return QUrlQuery(opener->requested.last()).queryItemValue(QStringLiteral("state"), QUrl::FullyEncoded);
  }
  QByteArray ofFlow(const QByteArray& target) const {
    return target + (target.contains('?') ? "&state=" : "?state=") + flowState().toLatin1();
  }

  QNetworkAccessManager& browser() { return browser_.manager(); }
  QNetworkReply* get(const QUrl& url) { return browser_.get(url); }
  static void finish(QNetworkReply* reply) { TestBrowser::finish(reply); }

  // Opens the page the opener got last and follows the stand-in's redirect by hand: to the loopback
  // server, or for a scrivo:// target to the URL-scheme service as the hand-off would.
  BrowserVisit visitOpenedPage() {
    BrowserVisit visit;
    std::unique_ptr<QNetworkReply> page(get(opener->requested.last()));
    finish(page.get());
    visit.providerStatus = page->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    visit.location = QString::fromUtf8(page->rawHeader("Location"));
    if (visit.location.startsWith(QLatin1String("scrivo://"))) {
      OauthProtocolService::instance().dispatchExternalScrivoUrl(visit.location);
    } else if (!visit.location.isEmpty()) {
      std::unique_ptr<QNetworkReply> callback(get(QUrl(visit.location)));
      finish(callback.get());
      visit.callbackStatus = callback->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
      visit.callbackBody = callback->readAll();
    }
    return visit;
  }

  // Sends `bytes` to the loopback server and reads until it closes (or `waitMs` passes).
  RawAnswer raw(const QByteArray& bytes, int waitMs = 5000) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, callbackPort());
    EXPECT_TRUE(socket.waitForConnected(2000));
    socket.write(bytes);
    RawAnswer answer;
    answer.closed = waitUntil(
        [&] {
          answer.bytes += socket.readAll();
          return socket.state() == QAbstractSocket::UnconnectedState;
        }, WaitClock::Stopped, waitMs);
    answer.bytes += socket.readAll();
    return answer;
  }

  // A GET of `target` (path and query as sent) to the loopback server.
  RawAnswer callback(const QByteArray& target, const QByteArray& method = "GET") {
    return raw(method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  }

  std::shared_ptr<FakeUrlOpener> opener;
  std::shared_ptr<FakeUrlSchemeSource> schemeSource;
  std::unique_ptr<SocialAuthService> social;
  QStringList bars;

 private:
  TestBrowser browser_;
};

}  // namespace scrivo::test
