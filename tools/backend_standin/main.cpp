// scrivo-backend-standin: serves the backend's paths over HTTPS for local runs and end-to-end tests.
//   scrivo-backend-standin --address 127.0.0.2 --port 0 --cert CERT.pem --key KEY.pem [--chain CA.pem]
//                          [--port-file FILE]
// The control interface lives under /__control/ on the same server (JSON bodies):
//   POST fail {"path","status","body"}   POST delay {"path","ms"}   POST stall {"path"}
//   GET  log                              POST clear-log
//   POST certificate {"certPem","keyPem"}
//   POST signed-in-user {"email","password"}: a verified user and a session of it, answered as
//        {"data": {"accessToken","refreshToken","user"}}
//   POST history-fill {"email","count","from","stepSeconds","types"}: served requests at set times
//   POST notification {"notification"}: the active notification (null: none)
//   POST release {"version","notes","isMandatory","autoInstall","storeUrl","downloadUrl","fileName","checksum"}:
//        the release offered ({}: none)
//   POST now {"now"}: the time of new records and of the statistics' "today" (null: the real clock)
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include "standin_server.h"
#include "routes_auth.h"

using namespace scrivo::standin;

namespace {
QByteArray readFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
  return file.readAll();
}

Json headersJson(const QList<QPair<QByteArray, QByteArray>>& headers) {
  Json object = Json::object();
  for (const auto& [name, value] : headers) object[name.toStdString()] = value.toStdString();
  return object;
}

void installControl(Server& server) {
  const QString prefix = QString::fromLatin1(kControlPrefix);
  server.route("POST", prefix + "fail", [](const Request& request, Server& s) {
    const Json body = request.json().value_or(Json::object());
    s.failNext(QString::fromStdString(body.value("path", "")), body.value("status", 500),
               body.value("body", Json::object()));
    return Response::json(200, Json{{"success", true}});
  });
  server.route("POST", prefix + "delay", [](const Request& request, Server& s) {
    const Json body = request.json().value_or(Json::object());
    s.delayNext(QString::fromStdString(body.value("path", "")), body.value("ms", 0));
    return Response::json(200, Json{{"success", true}});
  });
  server.route("POST", prefix + "stall", [](const Request& request, Server& s) {
    const Json body = request.json().value_or(Json::object());
    s.stallNext(QString::fromStdString(body.value("path", "")));
    return Response::json(200, Json{{"success", true}});
  });
  server.route("GET", prefix + "log", [](const Request&, Server& s) {
    Json entries = Json::array();
    for (const LoggedRequest& entry : s.requestLog()) {
      entries.push_back(Json{{"method", entry.method.toStdString()},
                             {"path", entry.path.toStdString()},
                             {"query", entry.query.toStdString()},
                             {"headers", headersJson(entry.headers)},
                             {"body", entry.body.toStdString()}});
    }
    return Response::json(200, Json{{"success", true}, {"data", entries}});
  });
  server.route("POST", prefix + "clear-log", [](const Request&, Server& s) {
    s.clearLog();
    return Response::json(200, Json{{"success", true}});
  });
  server.route("POST", prefix + "certificate", [](const Request& request, Server& s) {
    const Json body = request.json().value_or(Json::object());
    const QSslCertificate certificate(QByteArray::fromStdString(body.value("certPem", "")));
    const QSslKey key(QByteArray::fromStdString(body.value("keyPem", "")), QSsl::Rsa);
    if (certificate.isNull() || key.isNull()) return Response::json(400, Json{{"success", false}});
    s.setCertificate(certificate, key);
    return Response::json(200, Json{{"success", true}});
  });
  server.route("POST", prefix + "signed-in-user", [](const Request& request, Server& s) {
    const Json body = request.json().value_or(Json::object());
    const QString email = QString::fromStdString(body.value("email", "")).trimmed().toLower();
    const QString password = QString::fromStdString(body.value("password", ""));
    if (email.isEmpty() || password.isEmpty())
      return Response::json(400, Json{{"success", false}, {"message", "email and password are required"}});
    auto& state = s.state<AuthState>();
    AuthState::User* user = state.user(email);
    if (!user) user = &state.addUser(email, password, true);
    Json data = state.tokensFor(email);
    data["user"] = user->record;
    return Response::json(200, Json{{"success", true}, {"data", data}});
  });
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addOption({"address", "Address to listen on.", "address", "127.0.0.2"});
  parser.addOption({"port", "Port (0 = any free port).", "port", "0"});
  parser.addOption({"cert", "Server certificate (PEM).", "file"});
  parser.addOption({"key", "Private key (PEM).", "file"});
  parser.addOption({"chain", "Issuer certificates sent with the server certificate (PEM).", "file"});
  parser.addOption({"port-file", "Write the chosen port to this file.", "file"});
  parser.process(app);

  const QByteArray keyPem = readFile(parser.value("key"));
  QSslKey key(keyPem, QSsl::Rsa);
  if (key.isNull()) key = QSslKey(keyPem, QSsl::Ec);
  const QSslCertificate certificate(readFile(parser.value("cert")));
  QList<QSslCertificate> chain;
  if (parser.isSet("chain")) chain = QSslCertificate::fromData(readFile(parser.value("chain")));

  Server server;
  installControl(server);
  const quint16 port = server.listen(QHostAddress(parser.value("address")),
                                     static_cast<quint16>(parser.value("port").toUInt()), certificate, key, chain);
  if (port == 0) qFatal("cannot listen on %s", qPrintable(parser.value("address")));
  if (parser.isSet("port-file")) {
    QSaveFile file(parser.value("port-file"));
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray::number(port));
    file.commit();
  }
  std::fprintf(stderr, "scrivo-backend-standin: listening on https://%s:%u\n", qPrintable(parser.value("address")),
               port);
  return app.exec();
}
