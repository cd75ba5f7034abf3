#include "routes_engine.h"

#include <QUrl>
#include <cmath>

#include "routes_auth.h"

namespace scrivo::standin {
namespace {
// A short tone as a WAV file, so the server has real audio to hand out.
QByteArray toneWav(double frequency, int milliseconds) {
  const int rate = 8000;
  const int count = rate * milliseconds / 1000;
  QByteArray samples;
  for (int i = 0; i < count; ++i) {
    const double envelope = 1.0 - static_cast<double>(i) / count;
    const auto value = static_cast<qint16>(std::sin(2 * M_PI * frequency * i / rate) * envelope * 12000);
    samples.append(static_cast<char>(value & 0xff)).append(static_cast<char>((value >> 8) & 0xff));
  }
  const auto le32 = [](quint32 v) {
    QByteArray b;
    for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xff));
    return b;
  };
  const auto le16 = [](quint16 v) { return QByteArray{static_cast<char>(v & 0xff), static_cast<char>(v >> 8)}; };
  QByteArray wav = "RIFF" + le32(36 + samples.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(rate) +
                   le32(rate * 2) + le16(2) + le16(16) + "data" + le32(samples.size());
  return wav + samples;
}
// Registered here, next to the state every engine test touches: a test program takes the stand-in's
// objects from an archive, which keeps only the objects it references.
const RouteModule kAiRoutes(installAiRoutes);
const RouteModule kSettingsRoutes(installSettingsRoutes);
}  // namespace

EngineState::EngineState() {
  soundFiles.insert(QStringLiteral("chime.wav"), SoundFile{toneWav(1046.5, 180), "audio/wav"});
  soundFiles.insert(QStringLiteral("marimba.wav"), SoundFile{toneWav(523.25, 220), "audio/wav"});
}

Response engineFailure(int status, const QString& message) {
  return Response::json(status, Json{{"success", false}, {"message", message.toStdString()}});
}

std::variant<QString, Response> engineUser(const Request& request, Server& server) {
  auto& auth = server.state<AuthState>();
  const QString token = request.bearerToken();
  Json body{{"success", false}};
  if (token.isEmpty()) {
    body["message"] = "Authentication required";
    body["code"] = "missing_token";
    return Response::json(401, body);
  }
  if (auth.expiredAccessTokens.contains(token)) {
    body["message"] = "Token expired";
    body["code"] = "token_expired";
    return Response::json(401, body);
  }
  const AuthState::Session* session = auth.sessionByAccess(token);
  if (!session || session->revoked || !auth.user(session->email)) {
    body["message"] = "Invalid token";
    body["code"] = "invalid_token";
    return Response::json(401, body);
  }
  return session->email;
}

QString formValue(const Request& request, const QString& key) {
  QString encoded = request.query.queryItemValue(key, QUrl::FullyEncoded);
  encoded.replace(QLatin1Char('+'), QLatin1Char(' '));
  return QUrl::fromPercentEncoding(encoded.toUtf8());
}

}  // namespace scrivo::standin
