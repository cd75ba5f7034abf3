// What any local process may send the sign-in server: the request head, then the callback's
// address and query as the social sign-in service reads them.
#include <QUrl>

#include "fuzz/fuzz_support.h"
#include "services/oauth_callback_server.h"
#include "services/social_auth_service.h"

using namespace scrivo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::setUpOnce();
  const QByteArray received = fuzz::bytesOf(data, size);
  using State = OAuthCallbackServer::RequestHead::State;
  const OAuthCallbackServer::RequestHead head = OAuthCallbackServer::readRequestHead(received);
  if (head.state == State::Incomplete) {
    FUZZ_CHECK(!received.contains("\r\n\r\n") && received.size() < OAuthCallbackServer::kMaxHeadBytes);
    return 0;
  }
  if (head.state == State::Refused) return 0;

  FUZZ_CHECK(!head.method.isEmpty() && !head.target.isEmpty());
  const QByteArray line = head.method + ' ' + head.target;
  for (char c : line) FUZZ_CHECK(c == ' ' || (static_cast<unsigned char>(c) > 0x20 && static_cast<unsigned char>(c) < 0x7f));

  const QString target = QString::fromLatin1(head.target);
  const QUrl parsed(target, QUrl::StrictMode);
  if (!parsed.isValid()) return 0;
  const QString query = parsed.query(QUrl::FullyEncoded);
  if (const std::optional<QString> code = SocialAuthService::queryValue(query, QStringLiteral("code")))
    (void)code->trimmed();
  FUZZ_CHECK(!SocialAuthService::errorTextOf(query).isEmpty());
  return 0;
}
