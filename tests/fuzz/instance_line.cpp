// What a later launch (any program that starts scrivo) sends the running copy: the line framing of
// the single-instance socket, then the scrivo:// link each line may hold. The input's first byte
// sets the size of the chunks the bytes arrive in; the lines must not depend on it.
#include <QUrl>

#include "fuzz/fuzz_support.h"
#include "services/desktop_single_instance.h"
#include "services/oauth_protocol_service.h"
#include "services/social_auth_service.h"

using namespace scrivo;

namespace {
struct Reading {
  QStringList lines;
  QString error;
};

Reading readAll(const QByteArray& bytes, qsizetype chunk) {
  InstanceLineReader reader;
  Reading reading;
  const auto take = [&reading](const QString& line) {
    reading.lines.append(line);
    return true;
  };
  for (qsizetype at = 0; at < bytes.size() && reading.error.isEmpty(); at += chunk)
    reading.error = reader.read(bytes.mid(at, chunk), false, take);
  if (reading.error.isEmpty()) reading.error = reader.read({}, true, take);
  return reading;
}

void readLink(const QString& line) {
  if (!line.startsWith(QLatin1String("scrivo://")) || line.size() > OauthProtocolService::kMaxUrlLength) return;
  const QUrl parsed(line, QUrl::StrictMode);
  if (!parsed.isValid()) return;
  (void)SocialAuthService::queryValue(parsed.query(QUrl::FullyEncoded), QStringLiteral("token"));
  const std::optional<QString> loopback = OauthProtocolService::toHttpFormForParser(line);
  if (!loopback) return;
  // The loopback form is handed to the callback parser: it must stay on the loopback host.
  const QUrl form(*loopback, QUrl::StrictMode);
  FUZZ_CHECK(!form.isValid() || form.host() == QLatin1String("127.0.0.1"));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::setUpOnce();
  if (size == 0) return 0;
  const QByteArray bytes = fuzz::bytesOf(data + 1, size - 1);
  const Reading whole = readAll(bytes, qMax<qsizetype>(1, bytes.size()));
  const Reading chunked = readAll(bytes, 1 + data[0] % 64);
  FUZZ_CHECK(whole.lines == chunked.lines);
  FUZZ_CHECK(whole.error.isEmpty() == chunked.error.isEmpty());
  for (const QString& line : whole.lines) {
    FUZZ_CHECK(!line.isEmpty() && line == line.trimmed());
    FUZZ_CHECK(line.toUtf8().size() <= DesktopSingleInstance::kMaxLineBytes);
    readLink(line);
  }
  return 0;
}
