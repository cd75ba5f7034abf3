#include "routes_updates.h"

#include <QPointer>
#include <QStringList>
#include <QTcpSocket>

#include "standin_server.h"

namespace scrivo::standin {
namespace {

// Compares dotted version texts number by number ("1.10" is newer than "1.9").
int compareVersions(const std::string& a, const std::string& b) {
  const QStringList left = QString::fromStdString(a).split(QLatin1Char('.'));
  const QStringList right = QString::fromStdString(b).split(QLatin1Char('.'));
  for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
    const int x = left.value(i).toInt();
    const int y = right.value(i).toInt();
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

Json textOrNull(const std::optional<std::string>& value) { return value ? Json(*value) : Json(nullptr); }

Response check(const Request& request, Server& server) {
  const std::optional<Json> body = request.json();
  if (!body || !body->is_object() || !(*body)["currentVersion"].is_string() || !(*body)["installChannel"].is_string())
    return Response::json(400, Json{{"success", false}, {"message", "Invalid version check request"}});
  const std::string current = (*body)["currentVersion"];
  const std::string channel = (*body)["installChannel"];
  const auto& release = server.state<UpdatesState>().release;
  if (!release || compareVersions(release->version, current) <= 0)
    return Response::json(200, Json{{"success", true}, {"updateAvailable", false}});
  const bool store = channel == "store";
  return Response::json(200, Json{{"success", true},
                                  {"updateAvailable", true},
                                  {"release",
                                   {{"version", release->version},
                                    {"notes", textOrNull(release->notes)},
                                    {"isMandatory", release->isMandatory},
                                    {"autoInstall", release->autoInstall},
                                    {"updateChannel", channel},
                                    {"storeUrl", store || release->storeUrlToDirect ? textOrNull(release->storeUrl) : Json(nullptr)},
                                    {"downloadUrl", store ? Json(nullptr) : textOrNull(release->downloadUrl)},
                                    {"fileName", textOrNull(release->fileName)},
                                    {"checksum", textOrNull(release->checksum)}}}});
}

// Keeps writing until the client goes away, never reaching the announced length.
void writeEndless(QTcpSocket* socket) {
  socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                "Content-Length: 1099511627776\r\nConnection: close\r\n\r\n");
  QPointer<QTcpSocket> guard(socket);
  auto feed = [guard] {
    static const QByteArray chunk(64 * 1024, 'x');
    if (guard && guard->state() == QAbstractSocket::ConnectedState && guard->bytesToWrite() < 1024 * 1024)
      guard->write(chunk);
  };
  QObject::connect(socket, &QIODevice::bytesWritten, socket, feed);
  feed();
}

Response download(const Request& request, Server& server) {
  const auto& files = server.state<UpdatesState>().files;
  const auto file = files.constFind(request.params.value(QStringLiteral("id")));
  if (file == files.constEnd()) return Response::json(404, Json{{"success", false}, {"message", "Release file not found"}});
  Response response;
  if (file->endless) {
    response.custom = writeEndless;
    return response;
  }
  response = Response::raw(200, file->bytes, "application/octet-stream");
  if (!file->contentDisposition.isEmpty())
    response.headers.append(qMakePair(QByteArray("Content-Disposition"), file->contentDisposition));
  return response;
}

std::optional<std::string> optionalText(const Json& body, const char* key) {
  if (!body.contains(key) || !body[key].is_string()) return std::nullopt;
  return body[key].get<std::string>();
}

// POST /__control/release {"version", "notes", "isMandatory", "autoInstall", "storeUrl", "downloadUrl",
// "fileName", "checksum", "storeUrlToDirect"}: the release offered from now on; an empty body or {"release": null} offers none.
Response setRelease(const Request& request, Server& server) {
  const Json body = request.json().value_or(Json::object());
  auto& release = server.state<UpdatesState>().release;
  if (!body.is_object() || body.empty() || (body.contains("release") && body["release"].is_null())) {
    release.reset();
    return Response::json(200, Json{{"success", true}});
  }
  UpdatesState::Release next;
  if (auto version = optionalText(body, "version")) next.version = *version;
  next.notes = optionalText(body, "notes");
  next.isMandatory = body.value("isMandatory", false);
  next.autoInstall = body.value("autoInstall", false);
  next.storeUrl = optionalText(body, "storeUrl");
  next.storeUrlToDirect = body.value("storeUrlToDirect", false);
  next.downloadUrl = optionalText(body, "downloadUrl");
  next.fileName = optionalText(body, "fileName");
  next.checksum = optionalText(body, "checksum");
  release = next;
  return Response::json(200, Json{{"success", true}});
}

const RouteModule kUpdates([](Server& server) {
  server.api("POST", QStringLiteral("/app/version/check-public"), check);
  server.api("GET", QStringLiteral("/app/download/{id}"), download);
  server.route("POST", QString::fromLatin1(kControlPrefix) + QStringLiteral("release"), setRelease);
});

}  // namespace

void linkUpdateRoutes() {}

}  // namespace scrivo::standin
